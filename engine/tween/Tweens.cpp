/*
 * Builds each tween as a callback that receives its progress k and a flag for its first step, and
 * starts it on the current TweenManager. Apart from Float, which is given its start, the callbacks
 * read their start value on that first step and keep it in their mutable capture, then write from
 * + (to - from) * k. Fade and FieldOfView are built on To. The transform and camera helpers
 * capture a raw pointer, so target() is what ties the tween to the object's lifetime.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

namespace eng::Tweens {

TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return TweenManager::Current().Start(
        [get = std::move(get), set = std::move(set), to, from = 0.0f](float k, bool first) mutable {
            if (first) from = get();
            set(from + (to - from) * k);
        },
        seconds);
}

TweenHandle Float(float from, float to, float seconds, std::function<void(float)> set) {
    return TweenManager::Current().Start(
        [set = std::move(set), from, to](float k, bool) { set(from + (to - from) * k); }, seconds);
}

TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float seconds) {
    // The clamp is on what is written, not on k: an ease overshooting to 1.1 on the way from 0 to
    // 1 still writes 1.
    return To(std::move(getAlpha), [set = std::move(setAlpha)](float a) { set(Clamp01(a)); }, to, seconds);
}

TweenHandle LocalMoveX(Transform& transform, float to, float seconds) {
    Transform* t = &transform;
    return TweenManager::Current()
        .Start(
            [t, to, from = 0.0f](float k, bool first) mutable {
                // Read again each step so that y and z moved by others survive; this tween changes
                // x alone.
                Vec3 p = t->localPosition();
                if (first) from = p.x;
                p.x = from + (to - from) * k;
                t->SetLocalPosition(p);
            },
            seconds)
        .target(transform.node());
}

TweenHandle LocalMove(Transform& transform, Vec3 to, float seconds) {
    Transform* t = &transform;
    return TweenManager::Current()
        .Start(
            [t, to, from = Vec3{}](float k, bool first) mutable {
                if (first) from = t->localPosition();
                t->SetLocalPosition(from + (to - from) * k);
            },
            seconds)
        .target(transform.node());
}

TweenHandle RotateZ(Transform& transform, float toDegrees, float seconds, bool throughFullTurns) {
    Transform* t = &transform;
    return TweenManager::Current()
        .Start(
            [t, to = toDegrees, throughFullTurns, from = 0.0f](float k, bool first) mutable {
                if (first) {
                    // With from at 350 and to at 0, std::remainder gives -10, so the turn runs
                    // from -10 up to 0 instead of back through 350 degrees.
                    from = t->localRotationZ();
                    // The same direction on screen, at most half a turn from the target.
                    if (!throughFullTurns) from = to + std::remainder(from - to, 360.0f);
                }
                t->SetLocalRotationZ(from + (to - from) * k);
            },
            seconds)
        .target(transform.node());
}

TweenHandle FieldOfView(Camera& camera, float to, float seconds) {
    Camera* c = &camera;
    return To([c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, to, seconds).target(camera);
}

void KillTarget(const Object& object, bool complete) { TweenManager::Current().KillTarget(object, complete); }

}  // namespace eng::Tweens
