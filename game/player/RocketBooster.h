#pragma once
// The atom rocket: flies from below the left of the view to just above its centre in `moveTime`, then
// blasts every damageable enemy body (layer 7) inside the view, each taking exactly the most one area
// hit may take from it. Idle (disabled, hidden) between launches; it lives on its own object, kept
// across scene loads.
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DamageInfor.h"

namespace eng {
class Collider2D;
}

namespace orbitwing {

class RocketBooster : public eng::Behaviour {
public:
    static constexpr float kBlastRadius = 20;  // round the camera, before the in-view test

    eng::Ref<eng::SpriteRenderer> sr;
    eng::Ref<eng::ParticleSystem> travel;   // the trail in flight
    eng::Ref<eng::ParticleSystem> explode;  // the blast
    eng::Vec2 endPos, startPos;
    float moveTime = 1;    // seconds of flight
    float timeCount = 0;
    DamageInfor damageInfor;  // handed to every target, its damage set per target

    // Launches from the view's lower left toward its upper centre.
    void Fire();
    // Idle: disabled, hidden, trail stopped and cleared.
    void OnReset();
    // Blasts the enemy bodies inside the view now; returns how many were hit.
    int Blast();

    void OnCreate() override;  // idle, and off on its own across scene loads
    void OnUpdate() override;  // the flight, then the blast
    void Reflect(eng::Reflector& r) override;

private:
    std::vector<eng::Collider2D*> found_;  // the blast's candidates, kept between launches
};

}  // namespace orbitwing
