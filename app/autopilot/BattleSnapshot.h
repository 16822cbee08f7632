#pragma once
// What the autopilot knows of the battle in one frame, as plain values: the ship and the box its centre
// stays in, and every threat, pickup and enemy in view with its velocity. BattleSight fills it from the
// running engine; DodgePlanner reads it, so the planner is tested on hand-made snapshots.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Math.h"

namespace orbitwing {

// Distance from a point to a box given by centre and half extents; 0 inside.
inline float BoxDistance(eng::Vec2 p, eng::Vec2 centre, eng::Vec2 half) {
    const float dx = std::max(std::fabs(p.x - centre.x) - half.x, 0.0f);
    const float dy = std::max(std::fabs(p.y - centre.y) - half.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

// Something that kills the ship on contact: an enemy shot's hit-test reach, an enemy body, a hazard.
struct SightThreat {
    eng::Vec2 centre;    // of its bounds now
    eng::Vec2 half;      // half extents of its bounds
    eng::Vec2 velocity;  // world units per second
    float reach = 0;     // how close the ship's centre may come to the bounds before it is hit
    float radius = 0;    // a shot's hit circle round the centre (a ray's: half its length); 0: round the bounds
    float dashSpeed = 0; // a chaser at rest, which may set off at the ship at this speed any moment; 0: none

    // How far a ship's centre at `p` is beyond its reach (below 0: touching), measured by the hit
    // circle when it has one, else by its bounds.
    float Clearance(eng::Vec2 p) const {
        return (radius > 0 ? eng::Vec2::Distance(p, centre) - radius : BoxDistance(p, centre, half)) - reach;
    }
};

// A moving point: a pickup or an enemy to shoot at.
struct SightPoint {
    eng::Vec2 pos;
    eng::Vec2 velocity;
    const void* id = nullptr;  // an enemy's identity while it stays in view (compared, never ordered)
    float danger = 0;          // an enemy's threat as a player reads its kind: shots per volley, more for a chaser
    float hp = 0;              // an enemy's hit points left (0: unknown)
    // A charge its formation sent it on, as a player reads it coming: the straight way it flies or is
    // about to fly, from strikeFrom to strikeTo (a lunge through where the ship is, an orbiting group's
    // charge); strikeFrom == strikeTo: none.
    eng::Vec2 strikeFrom;
    eng::Vec2 strikeTo;
};

struct BattleSnapshot {
    static constexpr int kMaxThreats = 400;  // the most threats kept; further ones are dropped
    static constexpr int kMaxPoints = 64;    // the most pickups, and the most enemies, kept

    bool engaged = false;   // a ship that may move, under a battle camera: the autopilot has the controls
    eng::Vec2 ship;         // the ship's centre
    eng::Vec2 shipMin;      // the box its centre is kept in (the view less half the ship's extent)
    eng::Vec2 shipMax;
    float moveSpeed = 7;    // the movement's ease rate: fraction of the way per second
    float frameTime = 1.0f / 60.0f;  // seconds of this frame
    std::vector<SightThreat> threats;
    std::vector<SightPoint> pickups;
    std::vector<SightPoint> enemies;

    // Storage for the most of each, so filling it never allocates.
    BattleSnapshot() {
        threats.reserve(kMaxThreats);
        pickups.reserve(kMaxPoints);
        enemies.reserve(kMaxPoints);
    }
    // Empties the lists (storage kept) and disengages.
    void Clear() {
        engaged = false;
        threats.clear();
        pickups.clear();
        enemies.clear();
    }
    // Adds within the storage; false (and nothing added) when full.
    bool AddThreat(const SightThreat& t) {
        if (static_cast<int>(threats.size()) >= kMaxThreats) return false;
        threats.push_back(t);
        return true;
    }
    static bool AddPoint(std::vector<SightPoint>& list, const SightPoint& p) {
        if (static_cast<int>(list.size()) >= kMaxPoints) return false;
        list.push_back(p);
        return true;
    }
};

}  // namespace orbitwing
