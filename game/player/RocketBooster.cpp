/*
 * Flies a rocket along a straight line through the view and damages what is in view when it
 * arrives. Being enabled is the flight state: Fire sets the path and enables the component,
 * OnUpdate moves it each frame, and on arrival it calls Blast and then OnReset, which disables it
 * again.
 */
#include "game/player/RocketBooster.h"

#include <algorithm>
#include <limits>

#include "engine/object/Node.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/IDamageable.h"
#include "game/core/QCameraExt.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

ENG_COMPONENT(RocketBooster);

void RocketBooster::OnCreate() {
    setEnabled(false);
    found_.reserve(64);  // a screenful of enemies without growing during the blast
    if (node().parent()) {
        // Detached first, so the rocket no longer shares the fate of the object it was created
        // under.
        node().SetParent(nullptr);
        eng::KeepAcrossLoads(node());
    }
}

void RocketBooster::Fire() {
    damageInfor.dmg = std::numeric_limits<int32_t>::max();
    SFXManager::ins().PlaySound("atomRocket", 1);
    QCameraExt& cam = QCameraExt::ins();
    const eng::Vec2 c{(cam.Left() + cam.Right()) / 2, (cam.Up() + cam.Down()) / 2};
    const float w = cam.Width(), h = cam.Height();
    // For a view 10 wide and 20 high centred on the origin, the flight runs from (-3, -12), 2
    // below the lower edge, to (0, 2).
    startPos = {c.x - 0.3f * w, c.y - 0.6f * h};
    endPos = {c.x, c.y + 0.1f * h};
    transform().SetPosition({startPos, 0});
    timeCount = 0;
    if (sr) sr->setEnabled(true);
    setEnabled(true);
    if (travel) travel->Play();
}

int RocketBooster::Blast() {
    QCameraExt& cam = QCameraExt::ins();
    const eng::Vec2 c{(cam.Left() + cam.Right()) / 2, (cam.Up() + cam.Down()) / 2};
    eng::Physics2D::OverlapCircleAll(c, kBlastRadius, eng::LayerMask::Of(7), found_);
    int hits = 0;
    for (eng::Collider2D* col : found_) {
        // Checked at each turn of the loop, because damage dealt to an earlier target may already
        // have taken a later one out of the collision world.
        if (!col->InCollisionWorld() || !cam.IsInCamera2D(col->transform().position().xy(), 1)) continue;
        IDamageable* target = col->node().GetComponent<IDamageable>();
        if (!target) continue;
        // The target's own limit is the damage dealt, with a negative limit raised to 0.
        damageInfor.dmg = std::max(0, std::min(std::numeric_limits<int32_t>::max(), target->MaxDamageReceive()));
        target->OnDamage(damageInfor);
        ++hits;
    }
    return hits;
}

void RocketBooster::OnUpdate() {
    timeCount += eng::Time::deltaTime();
    // A moveTime of 0 or less gives a fraction of 1, so the rocket arrives on its first update.
    const eng::Vec2 pos = eng::Vec2::Lerp(startPos, endPos, eng::Clamp01(moveTime > 0 ? timeCount / moveTime : 1));
    transform().SetPosition({pos, 0});
    transform().SetUp((endPos - pos).Normalized());
    if (eng::Vec2::Distance(pos, endPos) > 0.05f) return;
    if (explode) {
        explode->transform().SetPosition({endPos, 0});
        explode->Play();
    }
    Blast();
    SFXManager::ins().PlaySound("bossDeath2", 1);
    OnReset();
}

void RocketBooster::OnReset() {
    setEnabled(false);
    if (sr) sr->setEnabled(false);
    if (travel) travel->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
}

void RocketBooster::Reflect(eng::Reflector& r) {
    r("sr", sr);
    r("travel", travel);
    r("explode", explode);
    r("moveTime", moveTime);
}

}  // namespace orbitwing
