#pragma once
// The shield bubble that makes the ship untouchable: 5 s when the game raises it, 10 s from the HUD's
// button once per battle when the shield booster is in use. Raising it again while it is up restarts
// its time with the new duration. While up, the bubble's material breathes: its offset scrolls and its
// intensities and fish-eye swing on triangle waves.
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/core/IResetable.h"

namespace orbitwing {

class IPlayerMaster;

class PlayerShield : public eng::Behaviour, public IResetable {
public:
    static constexpr float kShieldSeconds = 5;         // the game's shield
    static constexpr float kBoosterShieldSeconds = 10; // the booster's shield

    eng::Ref<eng::ParticleSystem> startShieldPar;  // burst as it comes up and as it ends
    eng::Ref<eng::ParticleSystem> shieldPar;       // loops while up
    eng::Ref<eng::Renderer> shieldMain;            // the bubble
    eng::Vec2 fishEyeBase{50, 50};
    float centerIntensity = 2;
    float rearIntensity = 1.5f;
    float offsetSpeed = 2;
    float centerIntensityOffset = 2;
    float rearIntensityOffset = 1.4f;
    float fishEyeIntensity = 1.5f;
    float centerSpeed = 2;
    float rearSpeed = 2;
    float fishEyeSpeed = 2;
    float centerTime = 0, rearTime = 0, fishEyeTime = 0;  // animation phases
    bool isBoosterUsed = false;  // the booster's shield was spent this battle
    IPlayerMaster* sys = nullptr;
    float shieldCount = 0;       // seconds since it came up
    float shieldTime = 0;        // how long it lasts

    bool IsShield() const { return isShield; }
    // Setting true plays "shieldStart" and restarts the count.
    void SetIsShield(bool value);

    // Hides the bubble and answers the HUD's shield button when the booster is in use.
    void Setup(IPlayerMaster* master);
    void StartShield();         // 5 s
    void BoosterShield();       // 10 s, once per battle
    void PlayBoosterShield();   // 10 s, no once rule
    void PlayShield();          // the bubble and its effects, unless already up
    void StopShield();
    void OnReset() override;

    void OnUpdate() override;   // the count and the material while up
    void Reflect(eng::Reflector& r) override;

    // The triangle wave 1 - |(t mod 2) - 1|: 0 up to 1 and back over two units of phase.
    static float Wave(float t);

private:
    void ShowBubble(bool shown);
    bool isShield = false;
};

}  // namespace orbitwing
