#pragma once
// The autopilot's choice of where the ship should head next. It knows how the movement answers a
// target (each frame the ship covers moveSpeed x frame time of the remaining way, inside its box), so for
// each candidate target it predicts the ship's path over a short horizon, and each threat's path from its
// velocity, and scores the candidate: a predicted hit costs far more than anything else, a near miss
// costs by how near; then, among safe places, it prefers being under its focus, the enemy it shoots
// until it falls, and under any enemy (the guns fire straight up), passing over pickups, staying low on
// the screen but off the bottom, away from the sides, out of the way of the charges it sees coming, and
// not changing its mind for little.
// Candidates: where the ship is, the last choice, rings around the ship, points under the enemies (its
// focus first) and the pickups ahead. Deterministic (fixed order, ties keep the earlier candidate) and
// free of allocation after construction.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/autopilot/BattleSnapshot.h"

namespace orbitwing {

class DodgePlanner {
public:
    // The weights and distances of the choice (world units, seconds).
    struct Tuning {
        float horizon = 0.6f;      // how far ahead paths are predicted
        int steps = 6;             // predicted points along a path
        float margin = 0.015f;     // clearance kept beyond a threat's reach: the prediction is exact for
                                   // straight shots, and a wider one closes the gaps of a dense slow field
        float closeRange = 0.4f;   // clearance under which a miss counts as near
        float hitCost = 1000;      // a predicted hit, hitEarly times that at the first step, falling to
        float hitEarly = 2;        // hitLate times at the last: late hits may still be dodged next time
        float hitLate = 1;
        float closeCost = 60;      // the nearest of near misses
        float aimWeight = 3;       // per unit of sideways distance to the enemy best to shoot (up to aimReach)
        float aimReach = 2.5f;
        float focusWeight = 12;    // per unit of sideways distance to the focus (up to aimReach): the enemy
                                   // it shoots until it falls, the most danger per hit point left
        float focusStick = 2;      // the focus's value counts this many times while it stays the focus
        float pickupBonus = 40;    // a path that passes over a pickup
        float pickupPull = 12;     // drawn toward pickups further away
        float pickupRadius = 0.45f;  // how near the ship's centre must pass to collect
        float homeHeight = 1.6f;   // the ship's preferred height above the bottom of its box
        float homeWeight = 1.5f;   // per unit away from it
        float ceiling = 4.0f;      // above this height over the bottom of its box ...
        float ceilingWeight = 60;  // ... each unit costs this much more
        float moveWeight = 0.3f;   // per unit of the way the target is from the ship
        float stickWeight = 1;     // per unit the target moved from the last choice
        float edgeBand = 0.45f;    // nearer than this to a side of the box costs edgeWeight at most
        float edgeWeight = 6;
        float floorBand = 1.4f;    // nearer than this to the bottom costs floorWeight at most: down there a
        float floorWeight = 80;    // shot can be dodged only sideways, and the next one closes the way
        float sightRange = 2.5f;   // threats further than this (plus their travel) are not looked at
        float dashWeight = 0.3f;   // a resting chaser is also looked at as set off at the ship now, its
                                   // hits costing this fraction (it may wait a while yet)
        float laneWidth = 0.9f;    // nearer than this to the way of a charge seen coming or under way
        float laneWeight = 40;     // (a lunge, an orbiting group's charge) costs laneWeight at most: the
                                   // ship stands aside before it comes, not only when it is near
        // The second step: from where the path ends, the best of a few moves on over another horizon
        // costs this fraction of its danger, so a spot safe now but closed in a moment loses to one with
        // a way out. Off (0) by default: over the balance run it won no more levels than the one step.
        float escapeWeight = 0;
        float escapeRadius = 0.75f; // how far those moves on go
        int escapeCandidates = 4;  // how many of the first step's best take the second step
        float escapeEnough = 0;    // a move on costing no more than this ends the search for a better one

        // Sets the field of that name (as written above) from text; false, nothing changed, for an
        // unknown name or a value that is not a number (or, for a count, not a whole number).
        bool Set(const std::string& name, const std::string& value);
    };

    // What the last choice saw and did.
    struct Choice {
        eng::Vec2 target;         // where the ship should head
        float cost = 0;
        bool threatened = false;  // staying put was predicted to be hit
        bool safe = true;         // the chosen path was predicted clear
        int threatsNear = 0;      // threats looked at
    };

    DodgePlanner();
    explicit DodgePlanner(const Tuning& tuning);

    // The best target for a snapshot whose ship is engaged; remembers it as the last choice.
    const Choice& Choose(const BattleSnapshot& snap);
    // Forgets the last choice (a new drag, a new battle).
    void Forget() {
        hasLast_ = false;
        focusId_ = nullptr;
    }
    const Tuning& tuning() const { return tuning_; }

private:
    static constexpr int kMaxSteps = 16;
    static constexpr int kRings = 4;
    static constexpr int kDirections = 16;
    static constexpr int kMaxAimPoints = 8;
    static constexpr int kMaxPickupPoints = 8;
    static constexpr int kMaxCandidates = 5 + kRings * kDirections + 2 * kMaxAimPoints + kMaxPickupPoints;
    static constexpr int kEscapeDirections = 8;
    static constexpr int kMaxKept = 8;

    void PrepareThreats(const BattleSnapshot& snap);           // the near ones and their future places
    // One threat as it may move: looked at when near enough, with its places over the horizon.
    void AddNear(const BattleSnapshot& snap, const SightThreat& t, float weight);
    void PreparePickups(const BattleSnapshot& snap);           // their future places
    void PrepareAims(const BattleSnapshot& snap);              // where the enemies to shoot at will be; the focus
    void AddCandidates(const BattleSnapshot& snap);
    void AddCandidate(const BattleSnapshot& snap, eng::Vec2 p);  // clamped into the ship's box
    // The cost of the threats along the way to `target` (lower is better); stops early once past
    // `limit`. `safe`: no hit was predicted.
    float Danger(eng::Vec2 target, eng::Vec2 ship, float limit, bool& safe) const;
    // The same for a move from `from` toward `target` that starts one horizon ahead, the threats
    // carried on along their velocities.
    float LaterDanger(eng::Vec2 target, eng::Vec2 from, float limit) const;
    // The least LaterDanger of staying and of the moves round where the way to `target` ends, up to
    // `limit`: how well the ship can go on from there.
    float Escape(const BattleSnapshot& snap, eng::Vec2 target, float limit) const;
    // Danger and LaterDanger: the path from `ship` toward `target`, now or one horizon ahead.
    float PathDanger(eng::Vec2 target, eng::Vec2 ship, bool later, float limit, bool& safe) const;
    // The cost of everything but the threats: aim, pickups, height, edges, change.
    float Preference(const BattleSnapshot& snap, eng::Vec2 target) const;

    Tuning tuning_;
    int steps_ = 6;
    float stepTime_[kMaxSteps] = {};   // seconds ahead of each predicted point
    float remain_[kMaxSteps] = {};     // fraction of the way still to go at each point
    static constexpr float kSmall = 0.3f;  // threats up to this half size are measured between the points too
    // A threat looked at: its size and reach (its places, now and at each step, are in future_).
    struct NearThreat {
        eng::Vec2 half;
        float reach = 0;
        bool small = false;
        float radius = 0;   // of the circle a small one is measured by
        eng::Vec2 mid;      // a circle round its whole way over the horizon, widened by every range that
        float around = 0;   // counts: a path that stays outside it is not concerned
        eng::Vec2 velocity;
        eng::Vec2 laterMid;  // the same circle over the second horizon
        float weight = 1;    // what its hits and near misses count: less for a dash that may not come
    };
    std::vector<NearThreat> near_;     // the threats looked at
    std::vector<eng::Vec2> future_;    // their centres now and at each step, near-threat major
    std::vector<eng::Vec2> pickupFuture_;  // the nearest pickups' places at each step, pickup major
    size_t pickupCount_ = 0;               // how many of them
    std::vector<eng::Vec2> candidates_;
    eng::Vec2 directions_[kDirections];  // unit steps round the ship for the rings of candidates
    float aimX_[BattleSnapshot::kMaxPoints] = {};  // the enemies above the ship, across, mid-horizon
    size_t aimCount_ = 0;
    const void* focusId_ = nullptr;  // the enemy shot at last, kept while it is seen
    float focusX_ = 0;               // where it will be across, mid-horizon
    eng::Vec2 strikeFrom_[BattleSnapshot::kMaxPoints];  // the ways of the charges seen
    eng::Vec2 strikeTo_[BattleSnapshot::kMaxPoints];
    size_t strikeCount_ = 0;
    bool hasFocus_ = false;          // an enemy to shoot at this choice
    float preference_[kMaxCandidates] = {};  // each candidate's Preference
    uint8_t order_[kMaxCandidates] = {};     // candidates by preference, best first
    // A candidate the first step kept for the second.
    struct Kept {
        float cost = 0;
        size_t candidate = 0;
        bool safe = true;
    };
    Kept kept_[kMaxKept];                    // the first step's best, cheapest first
    Choice choice_;
    eng::Vec2 last_;
    bool hasLast_ = false;
};

}  // namespace orbitwing
