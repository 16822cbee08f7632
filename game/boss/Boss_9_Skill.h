#pragma once
// What boss 9's attacks share: each runs for `performTime`, firing every `rof`; the time check comes
// first each frame and the fire check still runs in the frame the attack ends.
#include "engine/reflect/Reflector.h"
#include "game/boss/BossAttack.h"

namespace orbitwing {

class Boss_9;

class Boss_9_Skill : public BossAttackOf<Boss_9> {
public:
    float performTime = 1.5f;
    float countPerform = 0;
    float rof = 0.3f;
    float rofCount = 0;

    void Reflect(eng::Reflector& r) {
        r("performTime", performTime);
        r("rof", rof);
        ReflectMore(r);
    }

protected:
    virtual void OnEntry() {}                   // the attack's own entry, after the shared one
    virtual void Fire() = 0;                    // one volley
    virtual int EntityParam1() const = 0;       // the attack's numbers in the two records
    virtual int EntityParam2() const = 0;
    virtual void ReflectMore(eng::Reflector&) {}

    eng::Routine Run() override;
};

}  // namespace orbitwing
