#pragma once
// The autopilot's eyes: reads the running battle into a BattleSnapshot the way a player sees the screen.
// The ship is the PlayerMovement of the player controller, or of the object on layer 6; enemy shots
// are the live bullets of the shared enemy pool (they carry no collider: their hit test reaches the
// ship's layer-6 circle); enemy bodies (layer 7), pickups (8) and hazards (9) come from the collision
// world. A collider's velocity is its bounds' motion since the previous look, so anything that moves
// is seen moving without knowing its kind; a pooled object that reappears elsewhere starts still. An
// enemy its formation has sent at the ship (a lunge, an orbiting group's charge) is seen with the way
// it will fly, as a player reads it lining up.
// It only reads: nothing in the battle is changed. Storage is sized once; a look allocates nothing.
#include <vector>

#include "app/autopilot/BattleSnapshot.h"
#include "engine/object/Ref.h"
#include "game/player/PlayerMovement.h"

namespace eng {
class Collider2D;
}

namespace orbitwing {


class BattleSight {
public:
    static constexpr float kShipRadius = 0.15f;   // the ship's hit circle when it has no layer-6 collider
    static constexpr float kContactRange = 0.2f;  // how near a body or hazard kills, without the player's sweep
    static constexpr float kJumpSpeed = 40;       // faster than this between looks: a reused copy, not motion

    BattleSight();

    // Reads the battle of the running engine; `frameTime` is this frame's seconds (0 while paused).
    const BattleSnapshot& Look(float frameTime);
    const BattleSnapshot& snapshot() const { return snap_; }
    // The ship's movement seen last, or none.
    PlayerMovement* ship() const { return ship_.get(); }

private:
    // A collider seen at the previous look, for its velocity.
    struct Seen {
        const void* owner = nullptr;
        eng::Vec2 centre;
        eng::Vec2 velocity;
    };

    void FindShip();                                     // the movement and its hit radius
    void ReadBullets();                                  // the enemy pool's live shots
    void ReadColliders(float frameTime);                 // layers 7, 8 and 9 in view
    eng::Vec2 VelocityOf(const void* owner, eng::Vec2 centre, float frameTime);  // and remembers it

    BattleSnapshot snap_;
    eng::Ref<PlayerMovement> ship_;
    float shipRadius_ = kShipRadius;
    float contactRange_ = kContactRange;  // the player's contact sweep's reach
    std::vector<eng::Collider2D*> found_;  // query results, storage kept
    std::vector<Seen> seen_;               // this look's colliders
    std::vector<Seen> seenBefore_;         // the previous look's, swapped with seen_
    size_t cursor_ = 0;                    // where the last match in seenBefore_ was (lists keep their order)
};

}  // namespace orbitwing
