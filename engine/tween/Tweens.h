#pragma once
// Starting tweens. A tween reads its start value on its first update (the next tween step), eases
// OutQuad unless told otherwise and advances on scaled frame time unless realTime() is set.
// Helpers on a transform or component target its object, so they die with it.
#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Camera;
class Object;
class Transform;

namespace Tweens {

// A float from its current value to `to`.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
// A value nobody owns, from `from` to `to`, handed to set.
TweenHandle Float(float from, float to, float seconds, std::function<void(float)> set);
// An opacity from its current value to `to`, kept inside 0..1 whatever the ease; a canvas group's fade
// is this with its alpha as getter and setter, targeting the group.
TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float seconds);
// The local x of a transform.
TweenHandle LocalMoveX(Transform& transform, float to, float seconds);
// The local position of a transform.
TweenHandle LocalMove(Transform& transform, Vec3 to, float seconds);
// The local z angle to an absolute angle in degrees. throughFullTurns turns through every degree between
// the current angle and `to` (3600 + a spins ten times); otherwise it takes the shorter way round.
TweenHandle RotateZ(Transform& transform, float toDegrees, float seconds, bool throughFullTurns);
// A camera's vertical field of view, in degrees.
TweenHandle FieldOfView(Camera& camera, float to, float seconds);
// Kills every tween targeting the object; with complete, each ends on its end value and completes.
void KillTarget(const Object& object, bool complete = false);

}  // namespace Tweens
}  // namespace eng
