#include "app/autopilot/DodgePlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/base/Text.h"

namespace orbitwing {

namespace {

// Distance from the origin to the segment a..b.
float SegmentDistance(eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 d = b - a;
    const float len2 = d.SqrLength();
    const float s = len2 > 1e-12f ? std::clamp(-eng::Vec2::Dot(a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + d * s).Length();
}

// Whether the segment a..b crosses the box [-half, half] (slab clipping).
bool SegmentCrossesBox(eng::Vec2 a, eng::Vec2 b, eng::Vec2 half) {
    float lo = 0, hi = 1;
    const float from[2] = {a.x, a.y};
    const float d[2] = {b.x - a.x, b.y - a.y};
    const float h[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < 1e-9f) {
            if (std::fabs(from[axis]) > h[axis]) return false;
            continue;
        }
        float t0 = (-h[axis] - from[axis]) / d[axis];
        float t1 = (h[axis] - from[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}

// Distance from the segment a..b to the box [-half, half]: 0 when it crosses it, else the nearest of
// its ends to the box and of the box's corners to it (two convex shapes apart are nearest at a corner).
float SegmentBoxDistance(eng::Vec2 a, eng::Vec2 b, eng::Vec2 half) {
    if (SegmentCrossesBox(a, b, half)) return 0;
    float best = std::min(BoxDistance(a, {}, half), BoxDistance(b, {}, half));
    const eng::Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    for (const eng::Vec2& c : corners) best = std::min(best, SegmentDistance(a - c, b - c));
    return best;
}

eng::Vec2 ClampInto(eng::Vec2 p, eng::Vec2 lo, eng::Vec2 hi) {
    return {std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
            std::clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y))};
}

}  // namespace

bool DodgePlanner::Tuning::Set(const std::string& name, const std::string& value) {
    struct Field {
        const char* name;
        float Tuning::*real;
        int Tuning::*count;
    };
    static const Field kFields[] = {
        {"horizon", &Tuning::horizon, nullptr},           {"steps", nullptr, &Tuning::steps},
        {"margin", &Tuning::margin, nullptr},             {"closeRange", &Tuning::closeRange, nullptr},
        {"hitCost", &Tuning::hitCost, nullptr},           {"closeCost", &Tuning::closeCost, nullptr},
        {"hitEarly", &Tuning::hitEarly, nullptr},         {"hitLate", &Tuning::hitLate, nullptr},
        {"aimWeight", &Tuning::aimWeight, nullptr},       {"aimReach", &Tuning::aimReach, nullptr},
        {"focusWeight", &Tuning::focusWeight, nullptr},   {"focusStick", &Tuning::focusStick, nullptr},
        {"pickupBonus", &Tuning::pickupBonus, nullptr},   {"pickupPull", &Tuning::pickupPull, nullptr},
        {"pickupRadius", &Tuning::pickupRadius, nullptr}, {"homeHeight", &Tuning::homeHeight, nullptr},
        {"homeWeight", &Tuning::homeWeight, nullptr},     {"ceiling", &Tuning::ceiling, nullptr},
        {"ceilingWeight", &Tuning::ceilingWeight, nullptr}, {"moveWeight", &Tuning::moveWeight, nullptr},
        {"stickWeight", &Tuning::stickWeight, nullptr},   {"edgeBand", &Tuning::edgeBand, nullptr},
        {"edgeWeight", &Tuning::edgeWeight, nullptr},     {"floorBand", &Tuning::floorBand, nullptr},
        {"floorWeight", &Tuning::floorWeight, nullptr},   {"sightRange", &Tuning::sightRange, nullptr},
        {"dashWeight", &Tuning::dashWeight, nullptr},     {"laneWidth", &Tuning::laneWidth, nullptr},
        {"laneWeight", &Tuning::laneWeight, nullptr},
        {"escapeWeight", &Tuning::escapeWeight, nullptr}, {"escapeRadius", &Tuning::escapeRadius, nullptr},
        {"escapeCandidates", nullptr, &Tuning::escapeCandidates}, {"escapeEnough", &Tuning::escapeEnough, nullptr},
    };
    for (const Field& f : kFields) {
        if (name != f.name) continue;
        if (f.count) {
            const auto n = eng::text::ParseInt64(value);
            if (!n || *n < 0 || *n > 1000) return false;
            this->*f.count = static_cast<int>(*n);
        } else {
            const auto v = eng::text::ParseDouble(value);
            if (!v || !std::isfinite(*v)) return false;
            this->*f.real = static_cast<float>(*v);
        }
        return true;
    }
    return false;
}

DodgePlanner::DodgePlanner() : DodgePlanner(Tuning{}) {}

DodgePlanner::DodgePlanner(const Tuning& tuning) : tuning_(tuning) {
    steps_ = std::clamp(tuning_.steps, 1, kMaxSteps);
    near_.reserve(2 * BattleSnapshot::kMaxThreats);  // room for each threat and a dash of each
    future_.reserve(2 * static_cast<size_t>(BattleSnapshot::kMaxThreats) * (kMaxSteps + 1));
    pickupFuture_.reserve(static_cast<size_t>(BattleSnapshot::kMaxPoints) * kMaxSteps);
    candidates_.reserve(kMaxCandidates);
    for (int d = 0; d < kDirections; ++d) {
        const float a = static_cast<float>(d) * (2 * eng::kPi / kDirections);
        directions_[d] = {std::cos(a), std::sin(a)};
    }
}

const DodgePlanner::Choice& DodgePlanner::Choose(const BattleSnapshot& snap) {
    // How much of the way the ship still has to go after each step: the movement covers a fixed
    // fraction of what remains every frame.
    const float dt = snap.frameTime;
    const float perFrame = dt > 0 ? std::clamp(dt * snap.moveSpeed, 0.0f, 1.0f) : 0.0f;
    for (int k = 0; k < steps_; ++k) {
        stepTime_[k] = tuning_.horizon * static_cast<float>(k + 1) / static_cast<float>(steps_);
        remain_[k] = dt > 0 ? std::pow(1 - perFrame, stepTime_[k] / dt) : 1.0f;
    }
    PrepareThreats(snap);
    PreparePickups(snap);
    PrepareAims(snap);
    AddCandidates(snap);

    choice_ = Choice{};
    choice_.threatsNear = static_cast<int>(near_.size());
    bool stayingSafe = true;
    Danger(snap.ship, snap.ship, 1e30f, stayingSafe);
    choice_.threatened = !stayingSafe;
    // Best preference first: once a candidate's preference alone is no better than the best total,
    // neither is any after it, and their dangers are never worked out. Ties keep candidate order.
    const size_t n = candidates_.size();
    for (size_t i = 0; i < n; ++i) {
        preference_[i] = Preference(snap, candidates_[i]);
        order_[i] = static_cast<uint8_t>(i);
        for (size_t j = i; j > 0 && preference_[order_[j - 1]] > preference_[order_[j]]; --j) std::swap(order_[j - 1], order_[j]);
    }
    // The first step keeps the few best (by preference and danger); the second step, the costlier look,
    // then only weighs how each can go on. Without a second step the best one alone is kept.
    const int keep = tuning_.escapeWeight > 0 ? std::clamp(tuning_.escapeCandidates, 1, kMaxKept) : 1;
    int kept = 0;
    float bound = 1e30f;  // the cost to beat to be kept
    for (size_t i = 0; i < n; ++i) {
        const size_t c = order_[i];
        if (preference_[c] >= bound) break;
        bool safe = true;
        const float cost = preference_[c] + Danger(candidates_[c], snap.ship, bound - preference_[c], safe);
        if (cost >= bound) continue;
        // In cost order, after any of the same cost (the earlier candidate wins ties).
        int at = std::min(kept, keep - 1);
        while (at > 0 && kept_[at - 1].cost > cost) {
            if (at < keep) kept_[at] = kept_[at - 1];
            --at;
        }
        kept_[at] = {cost, c, safe};
        kept = std::min(kept + 1, keep);
        if (kept == keep) bound = kept_[keep - 1].cost;
    }
    float best = 1e30f;
    for (int i = 0; i < kept; ++i) {
        const Kept& k = kept_[i];
        if (k.cost >= best) break;
        float cost = k.cost;
        if (tuning_.escapeWeight > 0)
            cost += tuning_.escapeWeight * Escape(snap, candidates_[k.candidate], (best - cost) / tuning_.escapeWeight);
        if (cost < best) {
            best = cost;
            choice_.target = candidates_[k.candidate];
            choice_.safe = k.safe;
        }
    }
    choice_.cost = best;
    last_ = choice_.target;
    hasLast_ = true;
    return choice_;
}

void DodgePlanner::PrepareThreats(const BattleSnapshot& snap) {
    near_.clear();
    future_.clear();
    for (const SightThreat& t : snap.threats) {
        AddNear(snap, t, 1);
        if (t.dashSpeed <= 0 || tuning_.dashWeight <= 0) continue;
        // The dash it may set off on: straight at where the ship is now.
        const eng::Vec2 toShip = snap.ship - t.centre;
        const float distance = toShip.Length();
        if (distance < 1e-4f) continue;
        SightThreat dash = t;
        dash.velocity = toShip * (t.dashSpeed / distance);
        AddNear(snap, dash, tuning_.dashWeight);
    }
}

void DodgePlanner::AddNear(const BattleSnapshot& snap, const SightThreat& t, float weight) {
    // Looked at over both horizons when there is a second step.
    const float span = tuning_.escapeWeight > 0 ? 2 * tuning_.horizon : tuning_.horizon;
    const float gap = BoxDistance(snap.ship, t.centre, t.half) - t.velocity.Length() * span;
    if (gap > tuning_.sightRange || near_.size() >= near_.capacity()) return;
    // A circle round everything it covers over the horizon, with the distance it matters from.
    const eng::Vec2 end = t.centre + t.velocity * tuning_.horizon;
    const float around = eng::Vec2::Distance(t.centre, end) / 2 + t.half.Length() + t.reach + tuning_.margin +
                         tuning_.closeRange;
    // A shot is measured by its own hit circle, anything else by the circle round its bounds (the
    // bounds' corners of a round shot would ask for gaps half as wide again as it needs).
    const float radius = t.radius > 0 ? t.radius : t.half.Length();
    near_.push_back({t.half, t.reach, std::max(t.half.x, t.half.y) <= kSmall, radius, (t.centre + end) * 0.5f, around,
                     t.velocity, end + t.velocity * (tuning_.horizon / 2), weight});
    future_.push_back(t.centre);
    for (int k = 0; k < steps_; ++k) future_.push_back(t.centre + t.velocity * stepTime_[k]);
}

void DodgePlanner::PreparePickups(const BattleSnapshot& snap) {
    // The nearest few only (a burst of coins is many): picked in order of distance, ties by list order.
    pickupFuture_.clear();
    pickupCount_ = 0;
    const size_t n = snap.pickups.size();
    uint64_t taken = 0;  // bit i: pickup i is in; only the first 64 pickups are seen at all
    while (pickupCount_ < static_cast<size_t>(kMaxPickupPoints) && pickupCount_ < n) {
        size_t best = n;
        float bestDistance = 0;
        for (size_t i = 0; i < n && i < 64; ++i) {
            if ((taken >> i) & 1u) continue;
            const float d = (snap.pickups[i].pos - snap.ship).SqrLength();
            if (best == n || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best == n) break;
        taken |= uint64_t{1} << best;
        ++pickupCount_;
        const SightPoint& p = snap.pickups[best];
        for (int k = 0; k < steps_; ++k) pickupFuture_.push_back(p.pos + p.velocity * stepTime_[k]);
    }
}

void DodgePlanner::PrepareAims(const BattleSnapshot& snap) {
    // Where each enemy above the ship will be across, halfway through the horizon: the same for every
    // candidate, so worked out once.
    aimCount_ = 0;
    // The focus, as a player picks one: the most danger taken out per hit point left, the enemy already
    // under fire worth focusStick times as much; only enemies above the ship and below the top of the view.
    hasFocus_ = false;
    float bestValue = 0;
    const void* focus = nullptr;
    strikeCount_ = 0;
    const float top = std::max(snap.shipMin.y, snap.shipMax.y) + 0.5f;
    for (const SightPoint& e : snap.enemies) {
        if (e.strikeFrom != e.strikeTo && strikeCount_ < static_cast<size_t>(BattleSnapshot::kMaxPoints)) {
            strikeFrom_[strikeCount_] = e.strikeFrom;
            strikeTo_[strikeCount_++] = e.strikeTo;
        }
        if (e.pos.y <= snap.ship.y + 0.5f) continue;
        const float x = e.pos.x + e.velocity.x * tuning_.horizon / 2;
        if (aimCount_ < static_cast<size_t>(BattleSnapshot::kMaxPoints)) aimX_[aimCount_++] = x;
        if (e.pos.y > top) continue;
        float value = (e.danger + 0.5f) / (e.hp > 0 ? e.hp : 100.0f);
        if (e.id != nullptr && e.id == focusId_) value *= tuning_.focusStick;
        if (!hasFocus_ || value > bestValue) {
            hasFocus_ = true;
            bestValue = value;
            focusX_ = x;
            focus = e.id;
        }
    }
    focusId_ = focus;
}

void DodgePlanner::AddCandidate(const BattleSnapshot& snap, eng::Vec2 p) {
    if (candidates_.size() < candidates_.capacity()) candidates_.push_back(ClampInto(p, snap.shipMin, snap.shipMax));
}

void DodgePlanner::AddCandidates(const BattleSnapshot& snap) {
    candidates_.clear();
    // The last choice first: usually still good, it bounds the rest early.
    if (hasLast_) AddCandidate(snap, last_);
    AddCandidate(snap, snap.ship);
    static constexpr float kRadii[kRings] = {0.35f, 0.75f, 1.25f, 2.0f};
    for (float r : kRadii)
        for (int d = 0; d < kDirections; ++d) AddCandidate(snap, snap.ship + directions_[d] * r);
    const float home = std::min(snap.shipMin.y, snap.shipMax.y) + tuning_.homeHeight;
    AddCandidate(snap, {snap.ship.x, home});
    if (hasFocus_) {
        AddCandidate(snap, {focusX_, home});
        AddCandidate(snap, {focusX_, snap.ship.y});
    }
    const int aims = std::min(static_cast<int>(snap.enemies.size()), kMaxAimPoints);
    for (int i = 0; i < aims; ++i) {
        const SightPoint& e = snap.enemies[static_cast<size_t>(i)];
        AddCandidate(snap, {e.pos.x, home});
        AddCandidate(snap, {e.pos.x, snap.ship.y});
    }
    // The nearest pickups where they will be halfway through the horizon.
    for (size_t i = 0; i < pickupCount_; ++i)
        AddCandidate(snap, pickupFuture_[i * static_cast<size_t>(steps_) + static_cast<size_t>(steps_ / 2)]);
}

float DodgePlanner::Danger(eng::Vec2 target, eng::Vec2 ship, float limit, bool& safe) const {
    return PathDanger(target, ship, false, limit, safe);
}

float DodgePlanner::LaterDanger(eng::Vec2 target, eng::Vec2 from, float limit) const {
    bool safe = true;
    return PathDanger(target, from, true, limit, safe);
}

float DodgePlanner::Escape(const BattleSnapshot& snap, eng::Vec2 target, float limit) const {
    // Where the way to the target has got to at the end of the horizon; from there, keep on toward the
    // target, or move on round it.
    const eng::Vec2 end = target + (snap.ship - target) * remain_[steps_ - 1];
    float best = LaterDanger(target, end, limit);
    // The first way out that is clear enough will do: the next choice looks again anyway.
    for (int d = 0; d < kEscapeDirections && best > tuning_.escapeEnough; ++d) {
        const eng::Vec2 on = ClampInto(end + directions_[d * (kDirections / kEscapeDirections)] * tuning_.escapeRadius,
                                       snap.shipMin, snap.shipMax);
        best = std::min(best, LaterDanger(on, end, std::min(best, limit)));
    }
    return best;
}

float DodgePlanner::PathDanger(eng::Vec2 target, eng::Vec2 ship, bool later, float limit, bool& safe) const {
    const Tuning& t = tuning_;
    float cost = 0;
    safe = true;
    eng::Vec2 path[kMaxSteps + 1];
    path[0] = ship;
    for (int k = 0; k < steps_; ++k) path[k + 1] = target + (ship - target) * remain_[k];
    const float lastStep = static_cast<float>(std::max(steps_ - 1, 1));
    // The ship's path runs straight from where it is toward the target.
    const eng::Vec2 pathMid = (path[0] + path[steps_]) * 0.5f;
    const float pathAround = eng::Vec2::Distance(path[0], path[steps_]) / 2;
    eng::Vec2 carried[kMaxSteps + 1];  // a threat's places over the second horizon
    for (size_t n = 0; n < near_.size(); ++n) {
        const NearThreat& threat = near_[n];
        const float apart = pathAround + threat.around;
        if ((pathMid - (later ? threat.laterMid : threat.mid)).SqrLength() > apart * apart) continue;  // never near this path
        const eng::Vec2* at = &future_[n * static_cast<size_t>(steps_ + 1)];
        if (later) {
            carried[0] = at[steps_];
            for (int k = 0; k < steps_; ++k) carried[k + 1] = at[steps_] + threat.velocity * stepTime_[k];
            at = carried;
        }
        float closest = 0;  // the nearest miss of this threat, 0..1
        for (int k = 0; k < steps_; ++k) {
            // Ship and threat can pass through each other between two predicted points (a fast
            // shot, or the ship's own quick first moves): both are measured along the way from one
            // point to the next, a small threat as its hit circle, a large one as its bounds.
            const eng::Vec2 from = path[k] - at[k];
            const eng::Vec2 to = path[k + 1] - at[k + 1];
            const float clearance = (threat.small ? SegmentDistance(from, to) - threat.radius
                                                  : SegmentBoxDistance(from, to, threat.half)) -
                                    threat.reach - t.margin;
            if (clearance < 0) {
                // Hits soon are worse than hits late: late ones may still be dodged next time.
                const float late = static_cast<float>(k) / lastStep;
                cost += threat.weight * t.hitCost * (t.hitEarly + (t.hitLate - t.hitEarly) * late);
                safe = safe && threat.weight < 1;
                closest = 0;
                break;
            }
            if (clearance < t.closeRange) closest = std::max(closest, 1 - clearance / t.closeRange);
        }
        cost += threat.weight * t.closeCost * closest;
        if (cost > limit) return cost;
    }
    return cost;
}

float DodgePlanner::Preference(const BattleSnapshot& snap, eng::Vec2 target) const {
    const Tuning& t = tuning_;
    float cost = 0;
    // Under an enemy above the ship, so the guns reach it.
    float aim = t.aimReach;
    for (size_t i = 0; i < aimCount_; ++i) aim = std::min(aim, std::fabs(aimX_[i] - target.x));
    if (!snap.enemies.empty()) cost += t.aimWeight * aim;
    if (hasFocus_) cost += t.focusWeight * std::min(std::fabs(focusX_ - target.x), t.aimReach);
    // Aside from the way of a charge.
    if (t.laneWidth > 0)
        for (size_t i = 0; i < strikeCount_; ++i) {
            const float d = SegmentDistance(strikeFrom_[i] - target, strikeTo_[i] - target);
            cost += t.laneWeight * std::max(0.0f, 1 - d / t.laneWidth);
        }
    // Over the pickups: collected on the way, or drawn toward.
    const float radius2 = t.pickupRadius * t.pickupRadius;
    bool collects = false;
    for (size_t i = 0; i < pickupCount_; ++i) {
        const eng::Vec2* at = &pickupFuture_[i * static_cast<size_t>(steps_)];
        bool passes = false;
        for (int k = 0; k < steps_ && !passes; ++k)
            passes = (target + (snap.ship - target) * remain_[k] - at[k]).SqrLength() < radius2;
        collects = collects || passes;
        if (passes) cost -= t.pickupBonus;
        else cost -= t.pickupPull / (1 + eng::Vec2::Distance(target, at[steps_ - 1]));
    }
    // Low on the screen, where shots take longest to arrive; away from the sides and the bottom.
    const eng::Vec2 lo{std::min(snap.shipMin.x, snap.shipMax.x), std::min(snap.shipMin.y, snap.shipMax.y)};
    const eng::Vec2 hi{std::max(snap.shipMin.x, snap.shipMax.x), std::max(snap.shipMin.y, snap.shipMax.y)};
    cost += t.homeWeight * std::fabs(target.y - (lo.y + t.homeHeight));
    // Not up among the enemies, even for a pickup: the coins come down anyway.
    cost += t.ceilingWeight * std::max(0.0f, target.y - (lo.y + t.ceiling));
    const float side = std::min(target.x - lo.x, hi.x - target.x);
    const float bottom = target.y - lo.y;
    if (t.edgeBand > 0) cost += t.edgeWeight * std::max(0.0f, (t.edgeBand - side) / t.edgeBand);
    // The bottom is worth its risk for a pickup collected on the way.
    if (t.floorBand > 0 && !collects) cost += t.floorWeight * std::max(0.0f, (t.floorBand - bottom) / t.floorBand);
    cost += t.moveWeight * eng::Vec2::Distance(target, snap.ship);
    if (hasLast_) cost += t.stickWeight * eng::Vec2::Distance(target, last_);
    return cost;
}

}  // namespace orbitwing
