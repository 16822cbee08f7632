/*
 * Keeps the target apart from the ship's position: pointer events write the target as they arrive,
 * and OnUpdate eases the ship toward it. OnPointerHeld opens a drag and shifts the target,
 * OnPointerUp closes it, and newDes, anchorDir and isDown carry the state between these calls.
 * While canMove is false the target can still change, but OnUpdate leaves the ship where it is.
 */
#include "game/player/PlayerMovement.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/InputManager.h"
#include "game/core/QCameraExt.h"
#include "game/player/PlayerKeySteer.h"

namespace orbitwing {

ENG_COMPONENT(PlayerMovement);

void PlayerMovement::Reflect(eng::Reflector& r) {
    r("moveSpeed", moveSpeed);
    r("shipHeight", shipHeight);
    r("shipWidth", shipWidth);
}

void PlayerMovement::SetCanMove(bool value) {
    if (value) newDes = transform().position();
    canMove = value;
}

void PlayerMovement::OnStart() {
    InputManager& input = InputManager::ins();
    input.OnStayDown.Subscribe(node(), [this](eng::Vec2 p, bool changed) { OnPointerHeld(p, changed); });
    input.OnUp.Subscribe(node(), [this](eng::Vec2 p) { OnPointerUp(p); });
}

void PlayerMovement::OnPointerHeld(eng::Vec2 p, bool changed) {
    const eng::Camera* cam = eng::Camera::Main();
    if (cam == nullptr) return;
    // Dropping the drag here lets the block below take a new anchor within this same call.
    if (changed) isDown = false;
    eng::Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    w.z = 0;
    if (!isDown) {
        anchorDir = transform().position() - w;
        newDes = transform().position();
        isDown = true;
    }
    newDes = w + anchorDir;
}

void PlayerMovement::OnPointerUp(eng::Vec2 /*p*/) {
    if (!isDown) return;
    newDes = transform().position();
    isDown = false;
}

// An extent larger than the view makes half negative, so the bounds are ordered to keep lo <= hi,
// which std::clamp requires. View 10, extent 1, centre 0 gives -4.5 to 4.5; view 1, extent 3 gives
// -1 to 1.
float PlayerMovement::ClampToView(float v, float centre, float view, float extent) {
    const float half = (view - extent) / 2;
    const float lo = std::min(centre - half, centre + half);
    const float hi = std::max(centre - half, centre + half);
    return std::clamp(v, lo, hi);
}

void PlayerMovement::OnUpdate() {
    if (!canMove) return;
    PlayerKeySteer::Steer(*this);
    eng::Vec3 pos = transform().position();
    // At moveSpeed 7 a 0.02 s frame covers 0.14 of the remaining way; the cap at 1 keeps a long
    // frame from overshooting the target.
    const float t = std::clamp(eng::Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
    pos = pos + (newDes - pos) * t;
    const QCameraExt& view = QCameraExt::ins();
    const float cx = (view.Left() + view.Right()) / 2;
    const float cy = (view.Down() + view.Up()) / 2;
    pos.x = ClampToView(pos.x, cx, view.Width(), shipWidth);
    pos.y = ClampToView(pos.y, cy, view.Height(), shipHeight);
    pos.z = 0;
    transform().SetPosition(pos);
}

}  // namespace orbitwing
