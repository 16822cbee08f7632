/*
 * Turns a follower record into a chain of segments and moves the owner along it by distance, frame
 * by frame. Setup builds the chain and StartFollow resets the travel state. After that, OnUpdate
 * feeds the frame time to Step, which counts a wait down or advances the distance and asks the
 * current segment for the position. StartFollow needs a chain from Setup, because Step indexes the
 * segments that Setup left.
 */
#include "game/wave/path/Follower.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/core/QCameraExt.h"
#include "game/wave/path/FP_Bezier.h"
#include "game/wave/path/FP_Linear.h"

namespace orbitwing {

ENG_COMPONENT(Follower);

eng::Vec2 Follower::AboveTheView() {
    constexpr float kAuthoredViewHeight = 10;  // a 9:16 battle view of orthographic size 5
    const QCameraExt* view = QCameraExt::instanceOrNull();
    return {0, view != nullptr && view->Height() > 0 ? view->Height() : kAuthoredViewHeight};
}

void Follower::Reflect(eng::Reflector& r) {
    r("isUsing", isUsing);
    r("moveSpeed", moveSpeed);
    r("loop", loop);
}

void Follower::Setup(const MP_Follower_Data& data, const std::map<int, MP_Path_Data>& pathDic) {
    paths.clear();
    loop = data.loop;
    moveSpeed = data.speed;
    // Stops travel under way: index and traveled still describe the old chain until StartFollow
    // resets them.
    isFollow = false;
    for (size_t k = 0; k < data.paths.size(); ++k) {
        const auto found = pathDic.find(data.paths[k]);
        if (found == pathDic.end()) {
            eng::Log::Error("Enemy " + std::to_string(data.enemyId) + " names path " + std::to_string(data.paths[k]) +
                            ", which its wave does not have; the segment is skipped");
            continue;
        }
        // Uses k, the position in the record, so a skipped segment does not shift the waits of
        // later ones.
        const float delay = k < data.delays.size() ? data.delays[k] : 0.0f;
        if (found->second.type == MP_Path_Type::BEZIER) paths.push_back(std::make_unique<FP_Bezier>(found->second, delay));
        else if (found->second.type == MP_Path_Type::LINEAR)
            paths.push_back(std::make_unique<FP_Linear>(found->second, delay));
    }
    Place(paths.empty() ? AboveTheView() : paths.front()->GetStartPos());
}

void Follower::StartFollow(std::function<void()> firstMove) {
    if (paths.empty()) {
        eng::Log::Error("No Path To Follow");
        return;
    }
    onFirstMove = std::move(firstMove);
    traveled = 0;
    delayCount = 0;
    isFirstMove = true;
    index = 0;
    Place(paths.front()->GetPosByTraveled(0));
    isFollow = true;
    curDelay = paths.front()->delay;
}

void Follower::OnUpdate() { Step(eng::Time::deltaTime()); }

void Follower::Step(float dt) {
    if (!isFollow) return;
    // The frame that completes a wait does not move: with a wait of 0.03 and frames of 0.02, two
    // frames wait and the third travels.
    if (delayCount < curDelay) {
        delayCount += dt;
        return;
    }
    const int count = static_cast<int>(paths.size());
    if (index >= count) return;
    if (isFirstMove) {
        isFirstMove = false;
        if (onFirstMove) onFirstMove();
    }
    traveled += dt * moveSpeed;
    const Follower_Path& current = *paths[static_cast<size_t>(index)];
    if (traveled >= current.length) {
        ++index;
        // With lengths 2 and 3, a distance of 2.2 becomes 0.2 on the second segment; the owner is
        // placed there and sits out that segment's wait at that point.
        traveled -= current.length;
        if (index >= count) {
            if (!loop) {
                isFollow = false;
                Place(paths.back()->GetEndPos());
                return;
            }
            index = 0;
            // This changes the stored segment, so a later StartFollow also skips the opening wait
            // until Setup rebuilds the chain.
            paths.front()->delay = 0;  // the opening wait happens only on the first lap
        }
        delayCount = 0;
        curDelay = paths[static_cast<size_t>(index)]->delay;
    }
    Place(paths[static_cast<size_t>(index)]->GetPosByTraveled(traveled));
}

void Follower::Place(eng::Vec2 pos) { transform().SetPosition({pos, 0}); }

}  // namespace orbitwing
