#include "game/core/QPhysic2dExt.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

namespace orbitwing {

eng::Collider2D* QPhysic2dExt::MultiRaycast(int rayCount, eng::Vec2 pos, eng::Vec2 dir, float size, eng::LayerMask layerMask,
                                            float distance) {
    eng::Vec2 side{-dir.y, dir.x};
    for (int k = 0; k < rayCount; ++k) {
        float o = -size / 2 + static_cast<float>(k) * size / static_cast<float>(rayCount);
        if (eng::RaycastHit2D hit = eng::Physics2D::Raycast(pos + side * o, dir, distance, layerMask)) return hit.collider;
    }
    return nullptr;
}

eng::Routine QPhysic2dExt::PlayAnim(eng::Ref<eng::ClipPlayer> animation, std::string clipName,
                                   std::function<void()> onComplete) {
    eng::ClipPlayer* player = animation.get();
    const eng::Clip* clip = player && player->Play(clipName) ? player->clip(clipName) : nullptr;
    if (clip) {
        // This routine drives the clip alone: left playing, the player would also pose it on frame time,
        // which stands still at time scale 0.
        player->Stop();
        const double length = clip->length;
        const bool loop = clip->loop;
        double progress = 0;
        double last = eng::Time::realtimeSinceStartup();
        for (bool running = true; running;) {
            co_await eng::wait::EndOfFrame{};
            player = animation.get();
            if (!player) co_return;  // the view went with its animation
            double now = eng::Time::realtimeSinceStartup();
            progress += now - last;
            last = now;
            player->Sample(clipName, static_cast<float>(progress));
            if (progress >= length) {
                if (loop) progress = 0;
                else running = false;
            }
        }
    }
    co_await eng::wait::NextFrame{};
    if (onComplete) onComplete();
}

}  // namespace orbitwing
