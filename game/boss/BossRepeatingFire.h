#pragma once
// The common form of the plain repeating attacks: on entry the boss sound and timeCount = 0 (rofCount
// carries over from the last run); every frame rofCount grows and at `rof` one shot is fired; at
// `timePerformShot` the boss returns to idle. The concrete attack builds its record and fires its shot.
#include <memory>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/boss/BossAttack.h"
#include "game/boss/BossBase.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

template <class B>
class BossRepeatingFire : public BossAttackOf<B> {
public:
    std::string sprite;                       // the bullets' look
    std::shared_ptr<BulletParam> bulletParam; // built on the first entry and kept
    float timePerformShot = 1;
    float timeCount = 0;
    float rof = 0.3f;
    float rofCount = 0;
    float angle = 80;

    void Reflect(eng::Reflector& r) {
        r("sprite", sprite);
        r("timePerformShot", timePerformShot);
        r("rof", rof);
        r("angle", angle);
        ReflectMore(r);
    }

protected:
    virtual std::shared_ptr<BulletParam> MakeRecord() = 0;  // the attack's bullet record
    virtual void FireOnce() = 0;                            // one shot of the attack
    virtual void ReflectMore(eng::Reflector&) {}
    virtual void OnEntry() {}                               // the attack's own entry (its animation)

    eng::Routine Run() override {
        SFXManager::ins().PlayBossSound();
        OnEntry();
        timeCount = 0;
        if (!bulletParam) bulletParam = MakeRecord();
        while (true) {
            co_await eng::wait::NextFrame{};
            const float dt = BossAttack::Dt();
            rofCount += dt;
            if (BossBase::Reached(rofCount, rof)) {
                rofCount = 0;
                FireOnce();
            }
            timeCount += dt;
            if (BossBase::Reached(timeCount, timePerformShot)) break;
        }
        timeCount = 0;
        this->Done();
    }
};

}  // namespace orbitwing
