#pragma once
// Boss 2's lock-on burst: the boss stops, a marker slides from it toward the player for `lockOnTime`,
// the aim is fixed on the marker, and from `fireTime` to `stopFireTime` fans of 3 leave the muzzle
// along that aim; at `idleTime` the boss drifts again.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflector.h"
#include "game/boss/BossAttack.h"

namespace orbitwing {

class Boss_2;

class Boss_2_Skill_1 : public BossAttackOf<Boss_2> {
public:
    std::string sprite;
    std::shared_ptr<BulletParam> bulletParam;  // built on the first entry and kept
    eng::Ref<eng::Node> lockOn;                // the target marker, moving in world space
    eng::Ref<eng::ParticleSystem> lockOnPar;
    eng::Ref<eng::Node> muzzle;
    eng::Ref<eng::ParticleSystem> muzzlePar;
    eng::Ref<eng::AudioSource> sfx1;           // the lock-on hum
    eng::Ref<eng::AudioSource> sfx2;           // the burst
    float lockOnSpeed = 7;
    float timeCount = 0;
    float lockOnTime = 1;
    float fireTime = 1.5f;
    float stopFireTime = 2;
    float idleTime = 2.2f;
    bool isPlayAnimAttack = false;
    bool isShoot = false;
    float rof = 0.1f;
    float rofCount = 0;
    float shootAngle = 50;
    eng::Vec2 bulletForward;

    const char* Name() const override { return "Boss_2_Skill_1"; }
    // Once: the marker's effect stops and the marker leaves the boss (it moves in world space).
    void Setup();
    void OnExit() override;  // the marker's effect stops, the drift resumes, "idle"
    void Reflect(eng::Reflector& r);

protected:
    eng::Routine Run() override;
};

}  // namespace orbitwing
