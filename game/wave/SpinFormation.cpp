/*
 * Stateless helpers for formations: they filter the enemies that can be steered, build ring
 * offsets, do guarded vector steps and read the player and view. The vector helpers treat lengths
 * under kZeroGuard as zero, so none of them divides by a zero length.
 */
#include "game/wave/SpinFormation.h"

#include "game/core/QCameraExt.h"
#include "game/core/QCoreExt.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/player/PlayerDumo.h"

namespace orbitwing {

namespace {

constexpr float kAuthoredViewHeight = 10;  // a 9:16 battle view of orthographic size 5
constexpr float kAuthoredViewWidth = 5.625f;

}  // namespace

std::vector<NormalEnemyBase*> SpinFormation::Steerable(const std::vector<eng::Ref<EnemyBase>>& enemies) {
    std::vector<NormalEnemyBase*> out;
    for (const eng::Ref<EnemyBase>& e : enemies) {
        auto* normal = dynamic_cast<NormalEnemyBase*>(e.get());
        // The result holds raw pointers, so use it at once and do not keep it while enemies may be
        // destroyed.
        if (normal != nullptr && !normal->isDeath && normal->controlled) out.push_back(normal);
    }
    return out;
}

// Appends to `out` without clearing it, so several rings can share one list. Four offsets with a
// step of 90 point up, left, down and right.
void SpinFormation::Ring(int count, float radius, float step, std::vector<eng::Vec2>& out) {
    eng::Vec2 dir{0, 1};
    for (int i = 0; i < count; ++i) {
        out.push_back(dir * radius);
        dir = QCoreExt::Rotate(dir, step);
    }
}

eng::Vec2 SpinFormation::UnitOrZero(eng::Vec2 v) {
    const float length = v.Length();
    return length < kZeroGuard ? eng::Vec2{} : v * (1.0f / length);
}

eng::Vec2 SpinFormation::MoveToward(eng::Vec2 from, eng::Vec2 to, float maxStep) {
    const eng::Vec2 d = to - from;
    const float distance = d.Length();
    // Returning `to` itself makes arrival exact. Otherwise the step is scaled: at distance 4 with
    // maxStep 1, a quarter of d is added.
    if (distance <= maxStep || distance < kZeroGuard) return to;
    return from + d * (maxStep / distance);
}

bool SpinFormation::PlayerPosition(eng::Vec2& out) {
    const PlayerDumo* marker = PlayerDumo::instanceOrNull();
    if (marker == nullptr) return false;
    out = marker->transform().position().xy();
    return true;
}

float SpinFormation::ViewWidth() {
    const QCameraExt* view = QCameraExt::instanceOrNull();
    return view != nullptr && view->Width() > 0 ? view->Width() : kAuthoredViewWidth;
}

float SpinFormation::ViewHeight() {
    const QCameraExt* view = QCameraExt::instanceOrNull();
    // Width and height are tested separately, each falling back alone while the camera reports 0.
    return view != nullptr && view->Height() > 0 ? view->Height() : kAuthoredViewHeight;
}

}  // namespace orbitwing
