#pragma once
// A scenario's danger: every `every` seconds of battle it puts a hazard on the ship (a small circle on
// the enemies' contact layer 9 carrying the damage record of an enemy's body), which goes again a
// moment later. It lets a run lose lives without any enemy.
#include "engine/object/Behaviour.h"

namespace orbitwing {

class HazardSpawner : public eng::Behaviour {
public:
    static constexpr int kLayer = 9;       // the layer the ship's hit sweep looks at
    float every = 2;                       // seconds between two hazards
    float lifetime = 0.2f;                 // seconds a hazard stays
    float radius = 0.3f;                   // of the hazard's circle
    int spawned = 0;                       // hazards put down so far

    void OnUpdate() override;

private:
    float sinceLast_ = 0;
};

// A hazard that removes itself after its time.
class Hazard : public eng::Behaviour {
public:
    float left = 0;  // seconds until it goes
    void OnUpdate() override;
};

}  // namespace orbitwing
