#pragma once
// One pooled projectile, the player's or an enemy's. It flies along its own up axis (setting its
// direction turns it), steers if homing, leaves when it goes off screen (OUT) or outlives its lifetime
// (TIME), and every `detectTime` tests for a hit on its record's layers: what it hits takes the record's
// damage if it can be hurt, the record's impact effects play where it was, and it goes back to its pool.
//
// Hit tests are spread over frames: each shot starts its timer at a random point of the interval, so a
// fan fired together tests on different frames. The homing search runs every `homingDetectTime`, only
// for bullets on screen without a target.
#include <memory>

#include "engine/base/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/BulletParam.h"

namespace eng {
class Collider2D;
}

namespace orbitwing {

class Bullet : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> sr;        // its look, found at creation
    std::shared_ptr<BulletParam> param;      // the record it was fired with; none while in the pool
    eng::RaycastHit2D hit;                   // the last ray test's result
    float detectCount = 0;                   // hit-test timer
    float detectTime = 0.05f;                // seconds between hit tests
    float lifeTimeCount = 0;                 // seconds since it was fired
    float lifeTime = 0;                      // seconds a TIME bullet lives
    float homingDetectCount = 0;             // target-search timer
    float homingDetectTime = 0.1f;           // seconds between target searches
    eng::Ref<eng::Node> homingTarget;        // the locked target; none at first
    eng::Vec3 offset;                        // this shot's detection offset, world units along its flight

    // Fires this bullet (taken inactive from a pool) from pos along forward with the record.
    void Shoot(const std::shared_ptr<BulletParam>& record, eng::Vec2 pos, eng::Vec2 forward);
    // Back to the pool: deactivated, its record dropped.
    void Despawn();

    void OnCreate() override;  // finds its sprite renderer
    void OnUpdate() override;  // steer, move, despawn rule, hit test

    // Whether a world point is inside the battle view (everything is, without a battle camera).
    static bool InView(eng::Vec2 pos);

private:
    void Search(float dt);               // the homing target search, on its own timer
    void Turn(float dt);                 // turns toward the target, or back toward straight up
    eng::Collider2D* Detect();           // the hit test at the detection point
    void OnHit(eng::Collider2D& other);  // damage, impacts, despawn
};

}  // namespace orbitwing
