// The autopilot's choice on hand-made battles: it leaves the line of a shot, finds the gap in a wall,
// goes under an enemy and over a pickup when nothing threatens, and never trades safety for either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "app/autopilot/DodgePlanner.h"

namespace {

using orbitwing::BattleSnapshot;
using orbitwing::DodgePlanner;
using orbitwing::SightPoint;
using orbitwing::SightThreat;

// The view of a 5.625 x 10 battle camera, a 1 x 1 ship at (0, -3.4), 60 frames a second.
BattleSnapshot Field() {
    BattleSnapshot s;
    s.engaged = true;
    s.ship = {0, -3.4f};
    s.shipMin = {-2.3125f, -4.5f};
    s.shipMax = {2.3125f, 4.5f};
    s.moveSpeed = 7;
    s.frameTime = 1.0f / 60.0f;
    return s;
}

// An enemy shot at `at` flying along `velocity`, with a 0.2 ray and the ship's 0.15 circle.
SightThreat Shot(eng::Vec2 at, eng::Vec2 velocity) { return {at, {0.01f, 0.1f}, velocity, 0.15f}; }

TEST(DodgePlanner, LeavesTheLineOfAShotComingStraightAtTheShip) {
    struct Case {
        const char* name;
        eng::Vec2 from;
        eng::Vec2 velocity;
    };
    const Case cases[] = {
        {"from above", {0, -1.2f}, {0, -5}},
        {"slanting in", {-1.0f, -1.4f}, {2.5f, -5}},
        {"fast", {0, 0.5f}, {0, -9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSnapshot s = Field();
        s.threats.push_back(Shot(c.from, c.velocity));
        DodgePlanner planner;
        const DodgePlanner::Choice& choice = planner.Choose(s);
        EXPECT_TRUE(choice.threatened);
        EXPECT_TRUE(choice.safe);
        EXPECT_GT(std::fabs(choice.target.x - s.ship.x), 0.25f);
    }
}

TEST(DodgePlanner, FindsTheGapInAWallOfShots) {
    BattleSnapshot s = Field();
    for (float x = -2.6f; x <= 2.61f; x += 0.4f)
        if (std::fabs(x - 1.0f) > 0.3f) s.threats.push_back(Shot({x, -2.2f}, {0, -3}));
    DodgePlanner planner;
    const DodgePlanner::Choice& choice = planner.Choose(s);
    EXPECT_TRUE(choice.safe);
    // Through the gap at x = 1.0, or back down out of the wall's reach within the horizon.
    EXPECT_TRUE(std::fabs(choice.target.x - 1.0f) < 0.3f || choice.target.y < -4.0f) << choice.target.x << ", " << choice.target.y;
}

TEST(DodgePlanner, WithNothingToFearGoesUnderAnEnemyAndOverAPickup) {
    BattleSnapshot s = Field();
    s.enemies.push_back({{1.6f, 2.5f}, {}});
    DodgePlanner aim;
    EXPECT_NEAR(aim.Choose(s).target.x, 1.6f, 0.3f);

    BattleSnapshot p = Field();
    p.pickups.push_back(SightPoint{{-1.5f, -3.0f}, {0, -1}});
    DodgePlanner collect;
    const eng::Vec2 t = collect.Choose(p).target;
    EXPECT_LT(eng::Vec2::Distance(t, {-1.5f, -3.0f}), 0.8f) << t.x << ", " << t.y;  // the ship starts 1.55 away
}

TEST(DodgePlanner, ARoundShotIsMeasuredByItsCircleNotItsBox) {
    // Two round shots of radius 0.2 falling either side of the ship, 1.0 apart: the ship's 0.15 circle and
    // the 0.1 margin fit between them (0.5 - 0.2 - 0.15 - 0.1 = 0.05 to spare), though not between the
    // corners of their boxes.
    BattleSnapshot s = Field();
    for (float x : {-0.5f, 0.5f}) s.threats.push_back(SightThreat{{x, -2.4f}, {0.2f, 0.2f}, {0, -4}, 0.15f, 0.2f});
    DodgePlanner planner;
    EXPECT_FALSE(planner.Choose(s).threatened);
}

// An enemy of the given threat and hit points, standing at `at`; `id` tells it apart.
SightPoint Enemy(eng::Vec2 at, float danger, float hp, const void* id) { return {at, {}, id, danger, hp}; }

TEST(DodgePlanner, ShootsTheMostDangerPerHitPointFirstAndStaysOnIt) {
    const int egg = 0, spray = 0, sniper = 0;  // identities only
    BattleSnapshot s = Field();
    s.enemies.push_back(Enemy({0.2f, 2.0f}, 0, 60, &egg));       // harmless, right above the ship
    s.enemies.push_back(Enemy({-1.6f, 2.8f}, 7, 180, &spray));  // a fan of seven
    s.enemies.push_back(Enemy({1.7f, 3.0f}, 2, 120, &sniper));  // aimed shots, less danger per hit point
    DodgePlanner planner;
    EXPECT_NEAR(planner.Choose(s).target.x, -1.6f, 0.3f);

    // Worn down, the sniper is now worth a little more than the spray duck under fire, not twice as much:
    // the ship keeps shooting the spray duck, ...
    s.enemies[2].hp = 60;
    EXPECT_NEAR(planner.Choose(s).target.x, -1.6f, 0.3f);
    // ... and turns to the sniper once the spray duck is gone.
    s.enemies.erase(s.enemies.begin() + 1);
    EXPECT_NEAR(planner.Choose(s).target.x, 1.7f, 0.3f);
}

TEST(DodgePlanner, DodgesToTheSideThatStaysOpen) {
    // A shot coming straight down at the ship sends it aside; the enemy to shoot is up on the right,
    // but a wall of slow shots over the right half reaches the ship's row only after the first horizon,
    // when a ship dodged to the right has no way left out. Looking one step further, it dodges left.
    const int duck = 0;
    BattleSnapshot s = Field();
    s.threats.push_back(Shot({0, -1.4f}, {0, -6}));
    for (float x = 0.25f; x <= 2.7f; x += 0.3f) s.threats.push_back(Shot({x, 0}, {0, -4}));
    s.enemies.push_back(Enemy({1.5f, 2.5f}, 2, 60, &duck));
    DodgePlanner oneStep;
    EXPECT_GT(oneStep.Choose(s).target.x, 0.2f);  // what a one-step look chooses
    DodgePlanner::Tuning twoSteps;
    twoSteps.escapeWeight = 1;
    twoSteps.escapeCandidates = 8;
    DodgePlanner planner(twoSteps);
    const DodgePlanner::Choice& choice = planner.Choose(s);
    EXPECT_TRUE(choice.safe);
    EXPECT_LT(choice.target.x, 0.0f) << choice.target.x << ", " << choice.target.y;
}

TEST(DodgePlanner, SlipsThroughTheGapsOfASlowFieldFromTheBottom) {
    // Pinned to the bottom under a row of slow round shots 0.9 apart: each gap leaves 0.03 beyond the
    // shots' reach of the ship's centre. Asking for a wide margin there finds no way at all; the thin one
    // finds the gaps.
    BattleSnapshot s = Field();
    s.ship = {0.3f, -4.5f};
    for (float x = -2.25f; x <= 2.26f; x += 0.9f) s.threats.push_back(SightThreat{{x, -3.9f}, {0.17f, 0.17f}, {0, -2}, 0.25f, 0.17f});
    DodgePlanner::Tuning wide;
    wide.margin = 0.1f;
    DodgePlanner old(wide);
    EXPECT_FALSE(old.Choose(s).safe);
    DodgePlanner planner;
    const DodgePlanner::Choice& choice = planner.Choose(s);
    EXPECT_TRUE(choice.safe);
    EXPECT_NEAR(choice.target.x, 0.0f, 0.1f) << choice.target.x << ", " << choice.target.y;
}

TEST(DodgePlanner, APickupUnderAShotIsLeftAlone) {
    BattleSnapshot s = Field();
    s.pickups.push_back(SightPoint{{1.0f, -3.4f}, {}});
    // A column of shots falling onto the pickup, arriving with the ship.
    for (int i = 0; i < 6; ++i) s.threats.push_back(Shot({1.0f, -2.6f + 0.5f * static_cast<float>(i)}, {0, -4}));
    DodgePlanner planner;
    const DodgePlanner::Choice& choice = planner.Choose(s);
    EXPECT_TRUE(choice.safe);
    EXPECT_GT(std::fabs(choice.target.x - 1.0f), 0.3f);
}

TEST(DodgePlanner, TargetsStayInsideTheShipsBox) {
    BattleSnapshot s = Field();
    s.ship = {2.3f, -4.5f};  // in the corner, a shot coming at it
    s.threats.push_back(Shot({2.3f, -3.3f}, {0, -5}));
    s.pickups.push_back(SightPoint{{4.0f, -6.0f}, {}});  // off the view
    DodgePlanner planner;
    const eng::Vec2 t = planner.Choose(s).target;
    EXPECT_GE(t.x, s.shipMin.x);
    EXPECT_LE(t.x, s.shipMax.x);
    EXPECT_GE(t.y, s.shipMin.y);
    EXPECT_LE(t.y, s.shipMax.y);
}

// The way the ship actually flies toward a target (a fixed fraction of what is left every frame) and
// the nearest it comes to a resting box over `seconds`.
float NearestOnTheWay(const BattleSnapshot& s, eng::Vec2 target, eng::Vec2 centre, eng::Vec2 half, float seconds) {
    eng::Vec2 ship = s.ship;
    float nearest = 1e9f;
    const float perFrame = s.moveSpeed * s.frameTime;
    for (int f = 0; f < static_cast<int>(seconds / s.frameTime); ++f) {
        ship = ship + (target - ship) * perFrame;
        const float dx = std::max(std::fabs(ship.x - centre.x) - half.x, 0.0f);
        const float dy = std::max(std::fabs(ship.y - centre.y) - half.y, 0.0f);
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
    }
    return nearest;
}

TEST(DodgePlanner, NeverCutsThroughABodyOnTheWayToABetterSpot) {
    // The enemy worth shooting is up on the far side of a large resting body (a saw, a rock). The ship's
    // first tenth of a second covers half the way, so a look only at the predicted points would see it
    // before and beyond the body, never inside it.
    struct Case {
        const char* name;
        eng::Vec2 body;
    };
    const Case cases[] = {{"near", {-1.3f, -3.4f}}, {"halfway", {-0.9f, -3.4f}}, {"a little high", {-1.0f, -3.2f}}};
    const int duck = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleSnapshot s = Field();
        s.ship = {-2.0f, -3.4f};
        const eng::Vec2 half{0.42f, 0.42f};
        s.threats.push_back(SightThreat{c.body, half, {}, 0.2f});
        s.enemies.push_back(Enemy({1.8f, 2.5f}, 7, 60, &duck));
        DodgePlanner planner;
        const DodgePlanner::Choice& choice = planner.Choose(s);
        EXPECT_TRUE(choice.safe);
        EXPECT_GT(NearestOnTheWay(s, choice.target, c.body, half, 0.6f), 0.2f) << choice.target.x << ", " << choice.target.y;
    }
}

TEST(DodgePlanner, KeepsOutOfTheDashOfARestingChaser) {
    // A chaser rests a unit above the ship: standing still it is no threat, but it may set off at the
    // ship at 3 units a second any moment. The ship leaves its line rather than wait under it.
    const int duck = 0;
    BattleSnapshot s = Field();
    s.enemies.push_back(Enemy({0, 2.5f}, 2, 60, &duck));  // keeps the ship's aim where it is
    SightThreat chaser{{0, -2.4f}, {0.25f, 0.3f}, {}, 0.2f};
    s.threats.push_back(chaser);
    DodgePlanner unaware;
    EXPECT_FALSE(unaware.Choose(s).threatened);
    EXPECT_NEAR(unaware.Choose(s).target.x, 0.0f, 0.2f);

    s.threats[0].dashSpeed = 3;
    DodgePlanner planner;
    const DodgePlanner::Choice& choice = planner.Choose(s);
    EXPECT_TRUE(choice.safe);  // a dash that may not come is no predicted hit
    // Out of the dash's way: the dash runs straight down the line x = 0, 0.25 wide with 0.2 of reach.
    EXPECT_GT(std::fabs(choice.target.x), 0.45f) << choice.target.x << ", " << choice.target.y;
    DodgePlanner::Tuning off;
    off.dashWeight = 0;
    DodgePlanner ignoring(off);
    EXPECT_NEAR(ignoring.Choose(s).target.x, 0.0f, 0.2f);
}

TEST(DodgePlanner, StandsAsideFromAChargeItSeesComing) {
    // The enemy to shoot is right above the ship, and nothing is in the air: the ship stays under it.
    // Then another enemy is seen charging (a lunger up on its band, an orbiting group sent at the ship):
    // its way runs through where the ship is. The ship stands clear of that way before the charger is
    // near enough for the dodge to see it coming.
    struct Case {
        const char* name;
        eng::Vec2 from;
        eng::Vec2 to;
    };
    const Case cases[] = {
        {"a lunge from the band on the left", {-1.8f, 0.5f}, {0.63f, -4.76f}},
        {"a group's charge straight down", {0.3f, 0.8f}, {0.3f, -4.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int duck = 0, charger = 0;
        BattleSnapshot s = Field();
        s.enemies.push_back(Enemy({0, 2.5f}, 7, 60, &duck));
        s.enemies.push_back(Enemy(c.from, 0, 200, &charger));
        DodgePlanner unaware;
        EXPECT_NEAR(unaware.Choose(s).target.x, 0.0f, 0.2f);

        s.enemies[1].strikeFrom = c.from;
        s.enemies[1].strikeTo = c.to;
        DodgePlanner planner;
        const DodgePlanner::Choice& choice = planner.Choose(s);
        EXPECT_TRUE(choice.safe);
        // Clear of the way by most of the lane: the charger's half width and the ship's reach fit in it.
        const eng::Vec2 way = c.to - c.from;
        const eng::Vec2 off = choice.target - c.from;
        const float along = std::clamp(eng::Vec2::Dot(off, way) / way.SqrLength(), 0.0f, 1.0f);
        EXPECT_GT((off - way * along).Length(), 0.6f) << choice.target.x << ", " << choice.target.y;
    }
}

TEST(DodgePlannerTuning, SetsAFieldByNameAndRefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"horizon", "0.8", true},  {"steps", "8", true},    {"dashWeight", "0", true}, {"floorWeight", "-3", true},
        {"horizon", "abc", false}, {"steps", "2.5", false}, {"steps", "-1", false},    {"nosuch", "1", false},
        {"horizon", "", false},    {"margin", "inf", false}, {"laneWeight", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        DodgePlanner::Tuning t;
        const DodgePlanner::Tuning before = t;
        EXPECT_EQ(t.Set(c.name, c.value), c.taken);
        if (!c.taken) {
            EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0);
        }
    }
    DodgePlanner::Tuning t;
    ASSERT_TRUE(t.Set("horizon", "0.8"));
    ASSERT_TRUE(t.Set("steps", "8"));
    EXPECT_FLOAT_EQ(t.horizon, 0.8f);
    EXPECT_EQ(t.steps, 8);
}

}  // namespace
