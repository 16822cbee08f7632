/*
 * Runs the shield as a timer plus a material animation. StartShield and PlayBoosterShield share
 * one sequence: PlayShield brings up the visuals, SetIsShield restarts the count, then the
 * duration is set. OnUpdate advances the count and the three phases, and calls StopShield once the
 * count reaches shieldTime. The isShield flag ties it together, since PlayShield and OnUpdate both
 * branch on it.
 */
#include "game/player/PlayerShield.h"

#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/GameGlobalEvent.h"
#include "game/fx/SFXManager.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/IPlayerMaster.h"

namespace orbitwing {

ENG_COMPONENT(PlayerShield);

// Meant for phases that grow from zero: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 gives 0
// again. At a speed of 2 one full swing takes a second.
float PlayerShield::Wave(float t) { return 1 - std::fabs(std::fmod(t, 2.0f) - 1); }

void PlayerShield::SetIsShield(bool value) {
    if (value) {
        SFXManager::ins().PlaySound("shieldStart", 1);
        shieldCount = 0;
    }
    isShield = value;
}

void PlayerShield::ShowBubble(bool shown) {
    if (shieldMain) shieldMain->setEnabled(shown);
}

void PlayerShield::Setup(IPlayerMaster* master) {
    sys = master;
    ShowBubble(false);
    GameGlobalEvent::onActivateShield.Subscribe(*this, [this] {
        BoosterProcessor* boosters = sys ? sys->GetBoosterProcessor() : nullptr;
        if (boosters && boosters->IsShield()) BoosterShield();
    });
}

void PlayerShield::PlayShield() {
    // Callers must set isShield only after this call, or a new shield would return here with its
    // bubble still hidden. When the shield is already up, the phases run on and only the count
    // starts over.
    if (isShield) return;
    ShowBubble(true);
    if (shieldMain) {
        eng::Material& m = shieldMain->material();
        m.SetVector("_fishEye", {fishEyeBase.x, fishEyeBase.y, 0, 0});
        m.SetVector("_mainOffset", {0, 0, 0, 0});
        m.SetFloat("_centerIntensity", centerIntensity);
        m.SetFloat("_rearIntensity", rearIntensity);
    }
    // Wave(0) is 0, so the animation starts from exactly the base values written above.
    centerTime = rearTime = fishEyeTime = 0;
    if (shieldPar) shieldPar->Play();
    if (startShieldPar) startShieldPar->Play();
}

void PlayerShield::StartShield() {
    PlayShield();
    SetIsShield(true);
    shieldTime = kShieldSeconds;
}

void PlayerShield::PlayBoosterShield() {
    PlayShield();
    SetIsShield(true);
    shieldTime = kBoosterShieldSeconds;
}

void PlayerShield::BoosterShield() {
    if (isBoosterUsed) return;
    isBoosterUsed = true;
    PlayBoosterShield();
}

void PlayerShield::StopShield() {
    SFXManager::ins().PlaySound("shieldStop", 1);
    isShield = false;
    if (startShieldPar) {
        startShieldPar->Stop(true, eng::ParticleSystem::StopMode::Emitting);
        startShieldPar->Play();
    }
    if (shieldPar) shieldPar->Stop(true, eng::ParticleSystem::StopMode::Emitting);
    ShowBubble(false);
}

void PlayerShield::OnUpdate() {
    if (!isShield) return;
    const float dt = eng::Time::deltaTime();
    shieldCount += dt;
    centerTime += dt * centerSpeed;
    rearTime += dt * rearSpeed;
    fishEyeTime += dt * fishEyeSpeed;
    // On the frame that ends the shield the material is still written below, on a bubble already
    // hidden; the next PlayShield sets these properties afresh.
    if (shieldCount >= shieldTime) StopShield();
    if (!shieldMain) return;
    eng::Material& m = shieldMain->material();
    m.SetVector("_mainOffset", {0, -offsetSpeed * shieldCount, 0, 0});
    // With the default values the centre swings between 2 and 4, the rear between 1.5 and 2.1, and
    // the fish-eye between 50 and 75 on both axes.
    m.SetFloat("_centerIntensity", eng::Lerp(centerIntensity, centerIntensity * centerIntensityOffset, Wave(centerTime)));
    m.SetFloat("_rearIntensity", eng::Lerp(rearIntensity, rearIntensity * rearIntensityOffset, Wave(rearTime)));
    const eng::Vec2 eye = eng::Vec2::Lerp(fishEyeBase, fishEyeBase * fishEyeIntensity, Wave(fishEyeTime));
    m.SetVector("_fishEye", {eye.x, eye.y, 0, 0});
}

// Ends a running shield without the stop sound or closing burst, and clears live particles at once
// where StopShield lets them fade. The count and duration can stay stale, because raising a shield
// sets both again.
void PlayerShield::OnReset() {
    isBoosterUsed = false;
    isShield = false;
    ShowBubble(false);
    if (shieldPar) shieldPar->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
}

void PlayerShield::Reflect(eng::Reflector& r) {
    r("startShieldPar", startShieldPar);
    r("shieldPar", shieldPar);
    r("shieldMain", shieldMain);
    r("fishEyeBase", fishEyeBase);
    r("centerIntensity", centerIntensity);
    r("rearIntensity", rearIntensity);
    r("offsetSpeed", offsetSpeed);
    r("centerIntensityOffset", centerIntensityOffset);
    r("rearIntensityOffset", rearIntensityOffset);
    r("fishEyeIntensity", fishEyeIntensity);
    r("centerSpeed", centerSpeed);
    r("rearSpeed", rearSpeed);
    r("fishEyeSpeed", fishEyeSpeed);
}

}  // namespace orbitwing
