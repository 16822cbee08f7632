/*
 * Moves a pickup down by moveSpeed * dt and puts it away below the view; derived kinds call Fall
 * from the update whose time step they pass.
 */
#include "game/player/Pickup_Fall.h"

#include "engine/object/Transform.h"
#include "engine/reflect/Reflector.h"
#include "game/core/QCameraExt.h"

namespace orbitwing {

void Pickup_Fall::Reflect(eng::Reflector& r) {
    r("height", height);
    r("moveSpeed", moveSpeed);
}

void Pickup_Fall::Fall(float dt) {
    eng::Vec3 pos = transform().position();
    pos.y -= moveSpeed * dt;
    transform().SetPosition(pos);
    if (pos.y < QCameraExt::ins().Down() - height) Deactive();
}

}  // namespace orbitwing
