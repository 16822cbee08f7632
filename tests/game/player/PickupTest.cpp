// The battle's pickups, built from their shipped templates in a started game: six pools of ten that hand
// out copies in rotation, the falling and tossed motions, the bounce off the side edges, and what each
// kind grants and plays when collected.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameConstant.h"
#include "game/core/QCameraExt.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/player/IPickupReceiver.h"
#include "game/player/PickupPool.h"
#include "game/player/Pickup_ChangeShip.h"
#include "game/player/Pickup_Coin.h"
#include "game/player/Pickup_KFC.h"
#include "game/player/Pickup_Upgrade.h"
#include "game/player/PlayerStat.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

namespace {

// Stands in for the player controller: records what pickups ask of it.
struct Receiver : IPickupReceiver {
    std::vector<std::string> calls;
    PlayerStat stat;
    void OnUpgrade() override { calls.push_back("upgrade"); }
    void BuffMaxUpgrade() override { calls.push_back("buff"); }
    void OnChangeShip(int id) override { calls.push_back("ship " + std::to_string(id)); }
    PlayerStat& Stat() override { return stat; }
};

// A started game with the battle camera (5.625 x 10 units around the origin) and the pickup pools.
struct PickupWorld {
    // Owns the engine the test runs in; pool and view below only borrow components living on its
    // nodes, so neither may be used once the world is gone.
    test::DataTestWorld world;
    PickupPool* pool = nullptr;
    QCameraExt* view = nullptr;
    PickupWorld() {
        auto& cam = eng::Node::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        // Orthographic size is half the view's height, so 5 gives 10 units, with the edges at y =
        // 5 and y = -5.
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        view = &cam.AddComponent<QCameraExt>();
        // Sprites and sounds are set up before the pool builds its copies; the first test expects
        // that build to log nothing about a pickup or a sprite.
        SpriteRecipes::RegisterAll(host().engine().renderSystem().sprites().catalogue());
        SFXManager::ins().Setup();
        pool = &eng::Node::Create("PickupPool").AddComponent<PickupPool>();
        // The generator is static and shared by all tests, so it is seeded afresh here, after the
        // setup, to make random tosses repeat from run to run.
        GameConstant::rnd = eng::Rng(7);
    }
    eng::test::Host& host() { return world.host(); }
    // Names of the sounds playing now.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        // A player counts only while its node is active and it holds a clip; empty slots, players
        // put away and players without a clip are passed over.
        for (const auto& p : SFXManager::ins().soundPlayers)
            if (p && p->node().activeSelf() && p->audioSource().clip) names.push_back(p->audioSource().clip->name);
        return names;
    }
};

eng::Vec3 At(const Pickup& p) { return p.transform().position(); }

TEST(PickupPool, MakesTenOfEachKindOnThePickupLayerAndPutsThemAway) {
    // Capturing starts before the world is built, because the messages of interest would come from
    // building the pools.
    eng::LogCapture log;
    PickupWorld w;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Pickup"), std::string::npos) << line;
        EXPECT_EQ(line.find("sprite"), std::string::npos) << line;
    }
    struct Kind {
        TK_Local_Pool<Pickup>* pool;
        const char* name;
    };
    // Pairs each pool with the node name its template must give, so a pool wired to the wrong
    // template fails on the name check below.
    const Kind kinds[] = {{&w.pool->buff, "Pickup_BuffUpgrade"}, {&w.pool->upgrade, "Pickup_Upgrade"},
                          {&w.pool->gold, "Pickup_Coin"},        {&w.pool->kfcSmall, "Pickup_KFC_Small"},
                          {&w.pool->kfcBig, "Pickup_KFC_Big"},   {&w.pool->changeShip, "Pickup_ChangeShip"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(k.pool->list().size(), 10u);
        for (const auto& p : k.pool->list()) {
            EXPECT_EQ(p->node().name(), k.name);
            EXPECT_EQ(p->node().layer(), 8);
            EXPECT_EQ(p->node().parent(), &w.pool->node());
            EXPECT_FALSE(p->node().activeSelf());
        }
    }
    // The two sizes differ in what they pay: 1 coin for the small one and 3 for the big one, the
    // same figures the collecting test expects to be added.
    EXPECT_EQ(dynamic_cast<Pickup_KFC*>(w.pool->kfcSmall.list()[0].get())->amount, 1);
    EXPECT_EQ(dynamic_cast<Pickup_KFC*>(w.pool->kfcBig.list()[0].get())->amount, 3);

    // Makes two copies active first, so that OnReset has something to put away; on fresh pools the
    // check below would pass without it.
    PickupPool::SpawnFrom(w.pool->gold, {0, 0});
    PickupPool::SpawnFrom(w.pool->upgrade, {1, 0});
    w.pool->OnReset();
    for (const Kind& k : kinds)
        for (const auto& p : k.pool->list()) EXPECT_FALSE(p->node().activeSelf());
}

TEST(PickupPool, SpawningReusesTheSameTenCopiesInRotation) {
    PickupWorld w;
    const int childrenBefore = w.pool->transform().childCount();
    std::vector<Pickup*> handed;
    // No frame runs between the spawns, so nothing is put away and the eleventh spawn has to take
    // back the first copy while it is still out. The pool never grows to meet demand.
    for (int i = 0; i < 25; ++i) handed.push_back(PickupPool::SpawnFrom(w.pool->gold, {0, static_cast<float>(i % 3)}));
    EXPECT_EQ(w.pool->transform().childCount(), childrenBefore);
    // The copy handed out at step i sits at i % 10 in the pool: step 12, for example, gets the
    // copy at index 2 again.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(handed[static_cast<size_t>(i)], w.pool->gold.list()[static_cast<size_t>(i % 10)].get());
}

TEST(Pickup, FallingKindsDropAtTheirSpeedAndLeaveHalfAUnitBelowTheView) {
    PickupWorld w;
    for (TK_Local_Pool<Pickup>* pool : {&w.pool->upgrade, &w.pool->buff, &w.pool->changeShip}) {
        // Starts just above the bottom edge at -5. Falling 1 unit a second it reaches -5.3 after
        // half a second, out of view but not yet past the limit of -5.5.
        Pickup* p = PickupPool::SpawnFrom(*pool, {1, -4.8f});
        ASSERT_NE(p, nullptr);
        w.host().Seconds(0.5);
        EXPECT_NEAR(At(*p).y, -5.3f, 0.03f) << p->node().name();
        EXPECT_NEAR(At(*p).x, 1, 1e-5f);
        EXPECT_TRUE(p->node().activeSelf());
        // After 0.75 s in all the pickup would be at about -5.55, just past the limit, so it must
        // have been put away.
        w.host().Seconds(0.25);  // below -5.5 now
        EXPECT_FALSE(p->node().activeSelf()) << p->node().name();
    }
}

TEST(Pickup, CoinsAreTossedUpwardWithinTheirAngleAndSpeedThenFall) {
    PickupWorld w;
    for (int i = 0; i < 40; ++i) {
        // Forty tosses go round the pool of ten four times, so the limits are also checked on
        // copies that are being reused.
        auto* coin = dynamic_cast<Pickup_Coin*>(PickupPool::SpawnFrom(w.pool->gold, {0, 0}));
        ASSERT_NE(coin, nullptr);
        const float speed = coin->dir.Length();
        EXPECT_GE(speed, 1 - 1e-5f);
        EXPECT_LE(speed, 2 + 1e-5f);
        // Passing x before y measures the angle from straight up instead of from the x axis, and
        // fabs folds left onto right: a direction of (-1, 1) gives 45 degrees.
        const float fromUp = std::atan2(std::fabs(coin->dir.x), coin->dir.y) * 180 / 3.14159265f;
        EXPECT_LE(fromUp, 60 + 1e-3f);
    }
    auto* coin = dynamic_cast<Pickup_Coin*>(PickupPool::SpawnFrom(w.pool->gold, {0, 0}));
    // Replaces the random toss with a known one. With gravity 2, one second turns the upward speed
    // from 1 to 1 - 2 = -1, the height returns to 1 - 1 = 0, and x drifts by 0.5.
    coin->dir = {0.5f, 1};
    w.host().Seconds(1);
    EXPECT_NEAR(coin->dir.y, -1, 0.05f);  // gravity 2
    EXPECT_NEAR(At(*coin).x, 0.5f, 0.02f);
    EXPECT_NEAR(At(*coin).y, 0, 0.05f);   // up and back down again
    EXPECT_NE(coin->transform().localRotationZ(), 0);  // it spins
    w.host().Seconds(3);                  // falls past 0.4 below the bottom
    EXPECT_FALSE(coin->node().activeSelf());
}

TEST(Pickup, ACoinNearASideEdgeBouncesBackIntoTheView) {
    struct Case {
        float x;
        eng::Vec2 dir;
    };
    // Each left-hand case has its mirror image on the right. The half width is 2.8125, so all four
    // start just inside an edge and head for it, two quickly and two slowly.
    const Case cases[] = {{-2.76f, {-1.5f, 1}}, {-2.72f, {-0.3f, 1.5f}}, {2.76f, {1.5f, 1}}, {2.72f, {0.3f, 1.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        PickupWorld w;
        auto* coin = dynamic_cast<Pickup_Coin*>(PickupPool::SpawnFrom(w.pool->gold, {c.x, 0}));
        coin->dir = c.dir;
        w.host().Seconds(1);
        ASSERT_TRUE(coin->node().activeSelf());
        EXPECT_LT(std::fabs(At(*coin).x), 2.8125f - 0.2f);  // well back inside the view
        // Both sides are true for a coin that began on the left and now moves right, and both
        // false for the mirrored case.
        EXPECT_EQ(coin->dir.x > 0, c.x < 0);               // heading away from the edge it met
    }
}

TEST(Pickup, EachKindGrantsItsEffectPlaysItsSoundAndIsPutAway) {
    struct Case {
        const char* kind;
        const char* call;  // what it asks of the player; empty: coins only
        int coins;
        const char* sound;
    };
    const Case cases[] = {
        {"upgrade", "upgrade", 0, "upgrade"}, {"buff", "buff", 0, "wing"},      {"gold", "", 1, "pickupGold"},
        {"kfcSmall", "", 1, "kfc1"},          {"kfcBig", "", 3, "kfc2"},        {"changeShip", "ship 4", 0, "changeShip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PickupWorld w;
        TK_Local_Pool<Pickup>& pool = std::string(c.kind) == "upgrade"  ? w.pool->upgrade
                                      : std::string(c.kind) == "buff"   ? w.pool->buff
                                      : std::string(c.kind) == "gold"   ? w.pool->gold
                                      : std::string(c.kind) == "kfcSmall" ? w.pool->kfcSmall
                                      : std::string(c.kind) == "kfcBig" ? w.pool->kfcBig
                                                                        : w.pool->changeShip;
        // Leaves ship 4 as the only choice, so the expected call is fixed. It is done on every
        // copy and before the spawn, since a spawned pickup has already chosen its ship.
        for (const auto& p : w.pool->changeShip.list()) dynamic_cast<Pickup_ChangeShip*>(p.get())->shipIds = {4};
        Receiver player;
        // Starting from 5 shows that coins are added to the balance instead of replacing it: a big
        // KFC pickup must end at 8.
        player.stat.SetBonus(5);
        Pickup* p = PickupPool::SpawnFrom(pool, {0, 2});
        p->Picking(PickupData{&player});
        // Comparing whole lists also rules out extra calls, so a coin pickup must ask nothing at
        // all of the player.
        EXPECT_EQ(player.calls, std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
        EXPECT_EQ(player.stat.Bonus(), 5 + c.coins);
        EXPECT_EQ(w.Playing(), std::vector<std::string>{c.sound});
        EXPECT_FALSE(p->node().activeSelf());
    }
}

TEST(Pickup, AChangeShipPickupOffersEveryShipOfTheTableAndShowsIt) {
    PickupWorld w;
    auto* p = dynamic_cast<Pickup_ChangeShip*>(PickupPool::SpawnFrom(w.pool->changeShip, {0, 0}));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->cfR, nullptr);
    EXPECT_EQ(p->shipIds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(p->sr);
    ASSERT_NE(p->sr->sprite, nullptr);
    // The sprite shown must belong to the ship that was drawn for this spawn, whichever it is, so
    // the player sees what the pickup will give.
    EXPECT_EQ(p->sr->sprite->name, p->cfR->Img());
}

}  // namespace

}  // namespace orbitwing
