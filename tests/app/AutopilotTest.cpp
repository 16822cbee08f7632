// The autopilot flying a small battle of the tests, frame by frame in the headless engine: a ship with
// the game's InputManager and PlayerMovement, a stream of hazards on layer 9 falling at it and a
// pickup on layer 8. The same battle without the autopilot is hit, so the dodges are the autopilot's.
// Its eyes are also shown a real lunging formation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "tests/app/HeadlessRunOutput.h"
#include "engine/object/Node.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/core/InputManager.h"
#include "game/core/QCameraExt.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"
#include "game/wave/Enemy_Controled_Pingpong.h"
#include "game/wave/W_Attack_Pingpong.h"
#include "tests/game/wave/FormationWorld.h"

namespace {

using orbitwing::Autopilot;
using orbitwing::InputManager;
using orbitwing::PlayerMovement;
using orbitwing::QCameraExt;

// Falls straight down at its speed; put away below the view.
class Faller : public eng::Behaviour {
public:
    float speed = 4;
    void OnUpdate() override {
        eng::Vec3 p = transform().position();
        p.y -= speed * eng::Time::deltaTime();
        transform().SetPosition(p);
        if (p.y < -6) node().SetActive(false);
    }
};

// The ship's sweeps, as the player's own: contacts with layers 7 and 9 within 0.2, pickups within 0.5.
class Sweep : public eng::Behaviour {
public:
    int contacts = 0;
    int pickups = 0;
    bool touching = false;
    void OnUpdate() override {
        const eng::Vec2 at = transform().position().xy();
        const bool now = eng::Physics2D::OverlapCircle(at, 0.2f, eng::LayerMask{(1u << 7) | (1u << 9)}) != nullptr;
        if (now && !touching) ++contacts;
        touching = now;
        if (eng::Collider2D* c = eng::Physics2D::OverlapCircle(at, 0.5f, eng::LayerMask::Of(8))) {
            c->node().SetActive(false);
            ++pickups;
        }
    }
};

// A 1080 x 1920 screen over 5.625 x 10 world units; the ship at (0, -3.5); a gun above it that drops
// a hazard every `every` seconds at x = 0.
struct TestBattle {
    eng::test::Host host;
    PlayerMovement* ship = nullptr;
    Sweep* sweep = nullptr;
    std::vector<eng::Node*> shots;
    size_t next = 0;
    float gunCount = 0;
    float every = 0.25f;

    TestBattle() {
        auto& cam = eng::Node::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        cam.AddComponent<QCameraExt>();
        eng::Node::Create("input").AddComponent<InputManager>();
        auto& player = eng::Node::Create("player");
        player.setLayer(6);
        player.transform().SetPosition({0, -3.5f, 0});
        player.AddComponent<eng::CircleCollider2D>().setRadius(0.15f);
        ship = &player.AddComponent<PlayerMovement>();
        sweep = &player.AddComponent<Sweep>();
        for (int i = 0; i < 40; ++i) {
            auto& n = eng::Node::Create("shot");
            n.setLayer(9);
            n.AddComponent<eng::CircleCollider2D>().setRadius(0.12f);
            n.AddComponent<Faller>();
            n.SetActive(false);
            shots.push_back(&n);
        }
        host.Frame();
        ship->SetCanMove(true);
    }
    void Pickup(eng::Vec2 at) {
        auto& n = eng::Node::Create("pickup");
        n.setLayer(8);
        n.transform().SetPosition({at, 0});
        n.AddComponent<eng::CircleCollider2D>().setRadius(0.3f);
        n.AddComponent<Faller>().speed = 1;
    }
    // Runs `seconds`, firing the stream from 0.5 s on; calls `each` after every frame.
    template <class Each>
    void Run(double seconds, Each&& each) {
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            gunCount += static_cast<float>(host.frameTime());
            if (f >= 30 && gunCount >= every) {
                gunCount = 0;
                eng::Node* s = shots[next++ % shots.size()];
                s->transform().SetPosition({0, 5.2f, 0});
                s->SetActive(true);
            }
            host.Frame();
            each();
        }
    }
    void Run(double seconds) {
        Run(seconds, [] {});
    }
    eng::Vec2 Ship() const { return ship->transform().position().xy(); }
};

TEST(Autopilot, WithoutItTheStreamHitsTheShip) {
    TestBattle b;
    b.Run(6);
    EXPECT_GT(b.sweep->contacts, 0);
    EXPECT_NEAR(b.Ship().x, 0, 1e-4);
}

TEST(Autopilot, DodgesTheStreamAndKeepsTheShipAndItsFingerInView) {
    TestBattle b;
    Autopilot& pilot = Autopilot::Install(b.host.engine());
    const QCameraExt& view = QCameraExt::ins();
    int offScreenFrames = 0, outOfViewFrames = 0, frame = 0;
    float xBeforeTheStream = 1;
    b.Run(10, [&] {
        if (++frame == 30) xBeforeTheStream = b.Ship().x;
        const eng::Vec2 f = pilot.fingerPosition();
        if (pilot.fingerDown() && (f.x < 0 || f.y < 0 || f.x > 1080 || f.y > 1920)) ++offScreenFrames;
        const eng::Vec2 s = b.Ship();
        if (s.x < view.Left() || s.x > view.Right() || s.y < view.Down() || s.y > view.Up()) ++outOfViewFrames;
    });
    EXPECT_EQ(b.sweep->contacts, 0);
    // It sat on the stream's line until the stream came, then left it.
    EXPECT_NEAR(xBeforeTheStream, 0, 0.01f);
    EXPECT_GT(std::fabs(b.Ship().x), 0.3f);
    EXPECT_EQ(offScreenFrames, 0);
    EXPECT_EQ(outOfViewFrames, 0);
    EXPECT_EQ(pilot.stats().presses, 1);
}

TEST(Autopilot, CollectsAPickupWithoutFlyingIntoTheStream) {
    for (eng::Vec2 at : {eng::Vec2{1.5f, 1.5f}, eng::Vec2{-2.0f, -1.0f}, eng::Vec2{0.3f, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << "pickup at " << at.x << ", " << at.y);
        TestBattle b;
        Autopilot::Install(b.host.engine());
        b.Pickup(at);
        b.Run(8);
        EXPECT_EQ(b.sweep->pickups, 1);
        EXPECT_EQ(b.sweep->contacts, 0);
    }
}

TEST(Autopilot, LetsGoWhileTheShipCannotMoveAndPassesThePlatformsPointers) {
    TestBattle b;
    Autopilot& pilot = Autopilot::Install(b.host.engine());
    b.ship->SetCanMove(false);
    b.host.input().TouchBegin(3, {100, 200});  // a finger of the platform, as on a menu
    b.host.Frame(2);
    EXPECT_FALSE(pilot.fingerDown());
    EXPECT_EQ(InputManager::ins().lastestFingerId, 3);
    b.host.input().TouchEnd(3);
    b.host.Frame(2);
    b.ship->SetCanMove(true);
    b.host.Frame();
    EXPECT_TRUE(pilot.fingerDown());
    EXPECT_EQ(InputManager::ins().lastestFingerId, Autopilot::kFinger);
    b.ship->SetCanMove(false);  // a death or the win fly-out: the finger lifts
    b.host.Frame();
    EXPECT_FALSE(pilot.fingerDown());
    EXPECT_FALSE(b.ship->isDown);
}

TEST(Autopilot, SameBattleSameFlight) {
    std::vector<eng::Vec2> paths[2];
    for (auto& path : paths) {
        TestBattle b;
        Autopilot::Install(b.host.engine());
        b.Pickup({-1.2f, 2});
        b.Run(4, [&] { path.push_back(b.Ship()); });
    }
    ASSERT_EQ(paths[0].size(), paths[1].size());
    for (size_t i = 0; i < paths[0].size(); ++i) ASSERT_EQ(paths[0][i], paths[1][i]) << "frame " << i;
}

}  // namespace

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

// The runner's --autopilot on the dodge range: the ducks' stream and aimed shots hit a ship nobody
// steers; the autopilot flies the same battle untouched, allocating nothing after the warm-up, and it
// plays the same every run.
TEST(AutopilotRun, TheDodgeRangeHitsAnIdleShipAndMissesTheAutopilots) {
    const std::string battle = "--scenario dodge-range --guns stream,aimed --drops 1 --seconds 20";
    auto idle = RunHeadlessWith("", battle);
    ASSERT_EQ(idle.exitCode, 0) << idle.out;
    EXPECT_GT(ResultOf(idle.out).value("hits", 0), 20);
    EXPECT_FALSE(ResultOf(idle.out).contains("autopilot"));

    auto flown = RunHeadlessWith("", battle + " --autopilot --expect hits=0 --expect contacts=0 --expect framesOutOfView=0 --expect allocationsAfterWarmup=0");
    EXPECT_EQ(flown.exitCode, 0) << flown.out;
    nlohmann::json j = ResultOf(flown.out);
    EXPECT_GT(j.value("pickups", 0), ResultOf(idle.out).value("pickups", 0));
    EXPECT_GT(j.value("upgrades", 0), 0);
    EXPECT_EQ(j["autopilot"].value("fingerOffScreen", -1), 0);
    EXPECT_GT(j["autopilot"].value("framesFlown", 0), 1000);

    EXPECT_EQ(ResultOf(RunHeadlessWith("", battle + " --autopilot").out), j);
}

}  // namespace

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;

// The real start into a real battle: the autopilot gets the controls after the fly-in, its finger is
// followed by the ship's movement through the game's InputManager, and it lets go for the win fly-out.
TEST(AutopilotRun, FliesTheBattleOfTheRealStart) {
    auto r = RunHeadlessWith("", "--scenario lifecycle --level 1 --waves timed:6,timed:6 --seed 1 --autopilot "
                                 "--expect view=WinView --expect autopilot.fingerOffScreen=0");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const nlohmann::json pilot = ResultOf(r.out)["autopilot"];
    EXPECT_GT(pilot.value("framesFlown", 0), 300);
    EXPECT_GT(pilot.value("framesSteering", 0), 300);
    EXPECT_GE(pilot.value("presses", 0), 1);
}

// Told to fear nothing (--pilot), the autopilot flies into the hazards: the run's report lists each hit
// with the wave it came in, what it was and what the autopilot had seen of it; a bad tuning is refused.
TEST(AutopilotRun, ReportsWhatHitTheShip) {
    auto r = RunHeadlessWith("", "--scenario lifecycle --level 1 --waves timed:30,timed:30 --hazards every:2 --seed 1 "
                                 "--autopilot --pilot hitCost=0 --pilot closeCost=0 --pilot dashWeight=0 "
                                 "--expect view=LoseView");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const nlohmann::json deaths = ResultOf(r.out)["autopilot"]["deaths"];
    ASSERT_EQ(deaths.size(), 3u);  // level 1's lives at NORMAL
    float last = 0;
    for (const nlohmann::json& d : deaths) {
        EXPECT_EQ(d.value("wave", ""), "timed_1");
        EXPECT_EQ(d.value("source", -1), 0);  // a hazard's contact
        EXPECT_GT(d.value("battleSeconds", 0.0f), last);
        last = d.value("battleSeconds", 0.0f);
        ASSERT_FALSE(d["nearest"].empty());
        EXPECT_LE(d["nearest"][0].value("clearance", 1.0f), 0.0f);  // it was already touching
    }
    EXPECT_EQ(RunHeadlessWith("", "--scenario lifecycle --autopilot --pilot nosuch=1").exitCode, 2);
    EXPECT_EQ(RunHeadlessWith("", "--scenario lifecycle --autopilot --pilot horizon").exitCode, 2);
}

}  // namespace

// The autopilot's eyes on a real formation: a lunger climbing to its band is seen with the way its
// lunge will take, through where the ship is to beyond it; under way, with the way to where it aimed;
// in its slot, with none.
namespace orbitwing {
namespace {

using LungeStage = Enemy_Controled_PingPong_Stage;

// The snapshot's enemy nearest `at`, or none.
const SightPoint* SightNearest(const BattleSnapshot& snap, eng::Vec2 at) {
    const SightPoint* best = nullptr;
    for (const SightPoint& e : snap.enemies)
        if (best == nullptr || eng::Vec2::Distance(e.pos, at) < eng::Vec2::Distance(best->pos, at)) best = &e;
    return best != nullptr && eng::Vec2::Distance(best->pos, at) < 0.5f ? best : nullptr;
}

// The distance from `p` to the segment a..b.
float SightWayDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 d = b - a;
    const float s = std::clamp(eng::Vec2::Dot(p - a, d) / d.SqrLength(), 0.0f, 1.0f);
    return eng::Vec2::Distance(a + d * s, p);
}

TEST(BattleSight, SeesTheWayOfALungeBeforeAndWhileItComes) {
    test::FormationWorld world;
    PlayerMaster& master = *world.battle.player;
    master.movement = &world.player().AddComponent<PlayerMovement>();
    world.player().transform().SetPosition({1, -2, 0});
    world.host().Frame();
    master.movement->SetCanMove(true);
    auto& wave = world.PlayUntilSway<W_Attack_Pingpong>(test::FormationWorld::Row(WaveType::ATK_PINGPONG, 6));
    BattleSight sight;
    const BattleSnapshot& before = sight.Look(static_cast<float>(world.host().frameTime()));
    ASSERT_TRUE(before.engaged);
    ASSERT_FALSE(before.enemies.empty());
    for (const SightPoint& e : before.enemies) EXPECT_EQ(e.strikeFrom, e.strikeTo) << "in its slot, no lunge";

    world.SecondsUntil([&] { return !test::InSortie(wave).empty(); });
    world.host().Frame(10);
    NormalEnemyBase& lunger = *test::Enemies(wave)[static_cast<size_t>(test::InSortie(wave)[0])];
    auto& lunge = *dynamic_cast<Enemy_Controled_Pingpong*>(lunger.controlled.get());
    ASSERT_EQ(lunge.stage, LungeStage::START);
    const BattleSnapshot& climbing = sight.Look(static_cast<float>(world.host().frameTime()));
    const SightPoint* seen = SightNearest(climbing, lunger.transform().position().xy());
    ASSERT_NE(seen, nullptr);
    ASSERT_NE(seen->strikeFrom, seen->strikeTo);
    EXPECT_NEAR(eng::Vec2::Distance(seen->strikeFrom, lunge.startGotoPos.xy()), 0, 0.5f);
    EXPECT_LT(SightWayDistance(climbing.ship, seen->strikeFrom, seen->strikeTo), 0.01f) << "through the ship";
    EXPECT_NEAR(eng::Vec2::Distance(seen->strikeTo, climbing.ship), Enemy_Controled_Pingpong::overDistance, 0.01f);

    world.SecondsUntil([&] { return lunge.stage == LungeStage::ATTACK; });
    world.host().Frame(5);
    const BattleSnapshot& lunging = sight.Look(static_cast<float>(world.host().frameTime()));
    seen = SightNearest(lunging, lunger.transform().position().xy());
    ASSERT_NE(seen, nullptr);
    EXPECT_NEAR(eng::Vec2::Distance(seen->strikeTo, lunge.attackPoint.xy()), 0, 0.5f);
}

}  // namespace
}  // namespace orbitwing
