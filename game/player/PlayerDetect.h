#pragma once
// The ship's contact sweep: every detectTime seconds while on, two circle queries around the ship. The
// wide one collects pickups (layer 8); the tight one reports enemy bodies and hazards (layers 7 and 9)
// to the player controller as hits, with the damage record of whatever touched the ship.
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/player/PickupData.h"

namespace eng {
class Collider2D;
}

namespace orbitwing {

class PlayerMaster;

class PlayerDetect : public eng::Behaviour {
public:
    static constexpr uint32_t kPickupMask = 256;  // layer 8
    static constexpr uint32_t kHitMask = 640;     // layers 7 and 9

    bool isDetect = true;     // the sweep runs
    float radius = 0.5f;      // pickup reach, world units
    float deadRange = 0.2f;   // hit reach, world units
    float detectCount = 0;    // seconds since the last sweep
    float detectTime = 0.05f; // seconds between sweeps
    PickupData data;          // handed to every collected pickup
    PlayerMaster* master = nullptr;  // takes the hits

    // The controller that takes the hits and receives the pickups.
    void Setup(PlayerMaster* playerMaster);
    // One sweep now: pickups collected, then hits reported.
    void Sweep();

    void OnCreate() override;  // room for a screenful of contacts, so a sweep never grows a list
    void OnUpdate() override;  // the sweep timer
    void Reflect(eng::Reflector& r) override;  // isDetect, radius, deadRange, detectTime

private:
    std::vector<eng::Collider2D*> found_;
};

}  // namespace orbitwing
