/*
 * Draws a beam and deals its damage on two separate clocks. Shoot, reached once per shot interval,
 * resets the beam's timer and damages the collider found by the latest ray. OnShipUpdate runs
 * every frame, turns the beam on or off by that timer, casts the ray and moves the beam's ends.
 * Thus hit and hitCollider carry the result from the frame update to the next shot.
 */
#include "game/player/S_05.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/IDamageable.h"
#include "game/core/QCameraExt.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

ENG_COMPONENT(S_05);

namespace {
constexpr float kStopShort = 0.15f;  // the beam ends this far before what it hits
}

void S_05::OnAwake() {
    if (sfx) sfx->SetVolume(0.225f);
    TurnOff();
    // Starting at the limit keeps the beam off until Shoot sets the count to 0.
    disableLaserTimeCount = disableLaserTime;
}

void S_05::OnEnable() {
    TurnOff();
    disableLaserTimeCount = disableLaserTime;
    if (sfx) sfx->Stop();
}

void S_05::OnDisable() {
    if (sfx) sfx->Stop();
}

void S_05::TurnOn() {
    // OnShipUpdate calls this on every frame of the beam, so without the early return the hum
    // would restart each time.
    if (isRenderLaser) return;
    for (const eng::Ref<LaserRender>& r : laserRenders)
        if (r) r->TurnOn();
    if (sfx) SFXManager::ins().PlaySFXAudioSource(sfx.get());
    isRenderLaser = true;
}

void S_05::TurnOff() {
    // Also when already off at creation, so a template's beam never shows before the first tick.
    for (const eng::Ref<LaserRender>& r : laserRenders)
        if (r) r->TurnOff();
    if (isRenderLaser && sfx) sfx->Stop();
    isRenderLaser = false;
}

void S_05::OnShipUpdate() {
    disableLaserTimeCount += eng::Time::deltaTime();
    if (disableLaserTimeCount >= disableLaserTime) {
        if (isRenderLaser) TurnOff();
        return;
    }
    TurnOn();
    startPoint = MuzzlePos(muzzle);
    QCameraExt* cam = QCameraExt::instanceOrNull();
    // Up to the view's top edge, or 10 units when there is no camera.
    float length = (cam ? cam->Up() : startPoint.y + 10) - startPoint.y;
    hit = eng::Physics2D::Raycast(startPoint, {0, 1}, length, eng::LayerMask::Of(7));
    hitCollider = hit.collider;
    // An enemy met 4 units up gives a beam of 3.85.
    if (hit.collider) length = eng::Vec2::Distance(startPoint, hit.point) - kStopShort;
    endPoint = startPoint + eng::Vec2{0, length};
    for (const eng::Ref<LaserRender>& r : laserRenders)
        if (r) r->RenderLaser({startPoint, 0}, {endPoint, 0});
}

void S_05::Shoot(int /*lv*/) {
    // Done before the target test, so the beam shows even when there is nothing to hit.
    disableLaserTimeCount = 0;
    eng::Collider2D* target = hitCollider.get();
    // The collider comes from an earlier ray and may have been destroyed or taken out of the
    // collision world since.
    if (!target || !target->InCollisionWorld()) return;
    if (IDamageable* d = target->node().GetComponent<IDamageable>()) d->OnDamage(param->dmgInfor);
    if (!mainShootImpact.empty())
        if (eng::ParticleSystem* impact = mainShootImpact[0].get()) {
            impact->transform().SetPosition({hit.point, 0});
            PlayEffect(mainShootImpact[0]);
        }
}

void S_05::ExtraSetupFromUpgrade(int u) {
    // Level 999 and above count as 15. Level 4 gives x = 0.1 and a width of 0.4; level 15 gives
    // 0.375 and 0.675.
    const float x = 0.025f * static_cast<float>(u < 999 ? u : 15);
    for (const eng::Ref<LaserRender>& r : laserRenders)
        if (r) r->SetLaserWidth(0.3f + x);
    if (!mainShootImpact.empty())
        if (eng::ParticleSystem* impact = mainShootImpact[0].get()) impact->transform().SetLocalScale({1 + x, 1 + x, 1});
}

void S_05::ReflectShip(eng::Reflector& r) {
    r("laserRenders", laserRenders);
    r("sfx", sfx);
    r("disableLaserTime", disableLaserTime);
}

}  // namespace orbitwing
