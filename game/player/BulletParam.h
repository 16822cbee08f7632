#pragma once
// How the bullets of one weapon look, fly, vanish and hit. One record is shared by every bullet fired
// with it, and a change to it reaches the bullets already in flight. Owners hold it through a shared
// pointer and so does each bullet in flight, so a shot outlives the enemy that fired it.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Sprite.h"
#include "game/core/DamageInfor.h"
#include "game/player/AutoDespawnType.h"
#include "game/player/BulletDetectType.h"
#include "game/player/MovementType.h"

namespace orbitwing {

class BulletParam {
public:
    std::shared_ptr<const eng::Sprite> sprite;  // the bullet's look
    eng::Vec2 scale{1, 1};        // local scale; the player's records flip y (0.5, -0.5)
    eng::Vec2 offset;             // detection point from the bullet's position, in unscaled units
    float moveSpeed = 0;          // world units per second
    eng::LayerMask hitMask;       // layers it can hit
    BulletDetectType detectType = BulletDetectType::RAY;
    float detectRange = 0;        // ray length for RAY, radius for CIRCLE
    eng::Vec2 detectBoxRange;     // box size for BOX
    DamageInfor dmgInfor;         // handed to what is hit
    AutoDespawnType autoDespawnType = AutoDespawnType::OUT;
    float lifeTime = 0;           // seconds, for TIME
    MovementType movementType = MovementType::FORWARD;
    float homingRange = 0;        // radius of the target search
    float homingSpeed = 0;        // direction-vector change per second while homing
    std::vector<eng::Ref<eng::ParticleSystem>> impacts;  // effects played where it hits; may be empty

    // A new shared record (owners keep it; bullets in flight share it).
    static std::shared_ptr<BulletParam> Make() { return std::make_shared<BulletParam>(); }
};

}  // namespace orbitwing
