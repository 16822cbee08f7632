#pragma once
// One of boss 2's missiles: it hangs on its rack until launched, then flies straight along `forward`
// and is gone `deadTime` seconds later. It hurts by contact (its collider and damage record come with
// the template).
#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace orbitwing {

class Boss_2_Skill_2_Projectile : public eng::Behaviour {
public:
    eng::Vec3 forward;                   // flight direction, set at launch
    float speed = 6;                     // units per second
    eng::Ref<eng::ParticleSystem> par;   // its trail
    bool isMove = false;
    float timeCount = 0;
    float deadTime = 2;                  // seconds of flight
    double launchTime = -1;              // scaled time of the last launch

    // Back on the rack: the trail restarts from empty, not moving.
    void StartProjectile();
    // Off it goes along dir (already a unit vector, or zero).
    void Launch(eng::Vec2 dir);

    void OnUpdate() override;  // flies, and goes at deadTime
    void Reflect(eng::Reflector& r) override;  // speed, par, deadTime
};

}  // namespace orbitwing
