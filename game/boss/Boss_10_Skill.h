#pragma once
// What boss 10's attacks share: the boss sound and the attack's animation on entry, its numbers in both
// records, then nothing for `waitForAnim` while the animation winds up; after that a shot every `rof`
// until the attack says it is over.
#include "engine/reflect/Reflector.h"
#include "game/boss/BossAttack.h"

namespace orbitwing {

class Boss_10;

class Boss_10_Skill : public BossAttackOf<Boss_10> {
public:
    float waitForAnim = 0.5f;
    float timeCount = 0;
    float rof = 0.1f;
    float rofCount = 0;

    void Reflect(eng::Reflector& r) {
        r("waitForAnim", waitForAnim);
        r("rof", rof);
        ReflectMore(r);
    }

protected:
    virtual void PlayAnim();                  // "attack2" unless the attack has its own
    virtual void OnEntry() {}                 // the attack's own counters
    virtual void Fire() = 0;                  // one shot
    virtual bool IsOver() const = 0;          // checked after each frame's fire check
    virtual int EntityParam1() const = 0;     // the attack's numbers in the two records
    virtual int EntityParam2() const = 0;
    virtual void ReflectMore(eng::Reflector&) {}

    eng::Routine Run() override;
};

}  // namespace orbitwing
