// The wave contract: the wave file and its checks, building a wave through the factory, the life cycle
// a level mode drives (created, set up, spawned, started, over, destroyed) and the timed pickup drop.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/core/GameUltis.h"
#include "game/core/QCoreExt.h"
#include "game/core/QCameraExt.h"
#include "game/fx/SpriteRecipes.h"
#include "game/player/PickupPool.h"
#include "game/wave/Wave.h"
#include "game/wave/path/Wave_Data.h"
#include "tests/game/wave/W_Timed.h"

namespace orbitwing {

namespace {

using test::W_Timed;

TEST(Wave_Data, ReadsAWaveFileWithItsPathsAndFollowers) {
    eng::test::Host host;
    std::string error;
    // Only the bare name is passed; the loader finds the file under "Wave/" and keeps the bare
    // name in the data.
    std::optional<Wave_Data> data = Wave_Data::Load("swoop_left", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(Wave_Data::AssetPath("swoop_left"), "Wave/swoop_left");
    EXPECT_EQ(data->name, "swoop_left");
    EXPECT_EQ(data->type, WaveType::CLEAR_OUT);
    EXPECT_FLOAT_EQ(data->finishFollowTime, 4.0f);
    ASSERT_EQ(data->followers.size(), 1u);
    EXPECT_EQ(data->followers[0].paths, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(data->followers[0].delays[1], 0.25f);
    EXPECT_FLOAT_EQ(data->followers[0].speed, 4.5f);
    ASSERT_EQ(data->paths.size(), 2u);
    EXPECT_EQ(data->paths[0].type, MP_Path_Type::BEZIER);
    EXPECT_FLOAT_EQ(data->paths[0].curve.x, -1.0f);
    EXPECT_FLOAT_EQ(data->paths[1].b.x, 0);
    EXPECT_TRUE(data->exts.empty());
}

// Each row pairs a broken file with a fragment of its message, so the wording around the fragment
// may change without breaking the test.
TEST(Wave_Data, BadWaveFilesAreRefusedWithTheFileAndTheFault) {
    struct Case {
        const char* file;
        const char* fault;  // part of the message
    };
    const Case cases[] = {
        {"no_such_wave", "no such wave file"},
        {"bad_json", "not a JSON object"},
        {"bad_no_type", "has no \"type\""},
        {"bad_type_text", "type"},
        {"bad_twice_path", "path id 3 is used twice"},
        {"bad_delays", "follower 0 has 2 paths but 1 delays"},
        {"bad_unknown_path", "follower 0 names path 9"},
        {"bad_twice_ext", "extension ELECTRIC is listed twice"},
    };
    eng::test::Host host;
    eng::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(Wave_Data::Load(c.file, error));
        // The message must name the file with its ".json" ending, which AssetPath leaves off.
        EXPECT_NE(error.find("Wave/" + std::string(c.file) + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// Runs one wave the way a level mode does: set-up, spawn, a pause, start, a poll every second, over.
eng::Routine RunLikeALevelMode(Wave* wave, double* overAt) {
    // SetupWave must wait for the whole of Init, since Init runs the kind's Setup over several
    // frames.
    co_await wave->Init();
    wave->SetupWave();
    co_await eng::wait::Seconds{2};
    // After the start, IsOver is asked at once and then once a second, so the end can be seen up
    // to a second late: 1.5 s of play is noticed at the 2 s poll.
    wave->StartWave();
    while (!wave->IsOver()) co_await eng::wait::Seconds{1};
    *overAt = eng::Time::time();
    // The time is stored before this call because OnOver may destroy the wave, as W_Timed does;
    // the pointer must not be used afterwards.
    wave->OnOver();
}

// An empty component whose only use is to run routines. It sits on a node outside the wave, whose
// own node stays inactive until StartWave.
struct Driver : eng::Behaviour {};

TEST(Wave, ALevelModeTakesAWaveThroughItsLifeCycleOnce) {
    eng::test::Host host;
    test::JoinTimedWave();
    auto& level = eng::Node::Create("LevelManager");
    Wave* built = Wave::Build("timed_1_5", &level);
    ASSERT_NE(built, nullptr);
    auto* wave = dynamic_cast<W_Timed*>(built);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->node().name(), "timed_1_5");
    EXPECT_EQ(wave->node().parent(), &level);
    EXPECT_FALSE(wave->node().activeSelf());  // created: waits inactive
    EXPECT_FALSE(wave->isStart);

    // The raw wave pointer dangles once OnOver has run, so the end is checked through this Ref,
    // which tests false when its node is gone.
    eng::Ref<eng::Node> waveNode(&wave->node());
    double overAt = -1;
    const double begin = eng::Time::time();
    level.AddComponent<Driver>().StartRoutine(RunLikeALevelMode(wave, &overAt));
    host.Frame(3);
    EXPECT_EQ(wave->steps, "setup spawned");
    EXPECT_FALSE(wave->node().activeSelf());
    // The pause is 2 s; the extra 0.1 s covers the set-up step before it and the frames around it.
    host.Seconds(2.1);
    EXPECT_EQ(wave->steps, "setup spawned started");
    EXPECT_TRUE(wave->node().activeSelf());
    EXPECT_TRUE(wave->isStart);
    host.Seconds(3);
    EXPECT_FALSE(waveNode);  // destroyed at the poll after 1.5 s of play
    // Set-up (one step), 2 s of pause, then polls at 0, 1 and 2 s of play: over at the third.
    EXPECT_NEAR(overAt - begin, 0.02 + 2 + 2, 0.1);
}

// Stands in for the electric links: only its kind matters here.
struct TestElectricExt : W_Ext {
    W_Ext_Type GetExtType() const override { return W_Ext_Type::ELECTRIC; }
    void Setup(const W_Ext_Setup_Param& /*param*/) override {}
};
ENG_COMPONENT(TestElectricExt);

TEST(Wave, SettingUpAttachesTheListedExtensionsAndFindsThemByKind) {
    eng::test::Host host;
    test::JoinTimedWave();
    Wave* wave = Wave::Build("timed_electric", nullptr);
    ASSERT_NE(wave, nullptr);
    double overAt = -1;
    eng::Node::Create("LevelManager").AddComponent<Driver>().StartRoutine(RunLikeALevelMode(wave, &overAt));
    // Three frames finish the set-up but stay inside the 2 s pause, so the wave is still alive
    // when its extensions are looked at.
    host.Frame(3);
    ASSERT_EQ(wave->extDic.size(), 1u);
    W_Ext* ext = wave->extDic.at(W_Ext_Type::ELECTRIC).get();
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->node().parent(), &wave->node());
    EXPECT_EQ(ext->node().name(), "ELECTRIC");
}

TEST(Wave, AnUnknownKindOrBadFileBuildsNothingAndSaysSo) {
    eng::test::Host host;
    auto& level = eng::Node::Create("LevelManager");
    eng::LogCapture log;
    EXPECT_EQ(Wave::Build("unknown_kind", &level), nullptr);
    EXPECT_TRUE(log.Contains("kind 77")) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_EQ(Wave::Build("bad_twice_path", &level), nullptr);
    EXPECT_TRUE(log.Contains("Wave/bad_twice_path.json: path id 3 is used twice; the wave is skipped"));
    // A frame passes before the count, so a child that is added or removed late would be settled
    // by then.
    host.Frame();
    EXPECT_EQ(level.transform().childCount(), 0);
}

// The shipped pickups under a 10-unit battle camera, and a count of the pickups in play.
struct DropField {
    // Declared first, so the host is running before the constructor body makes nodes in it, and it
    // is destroyed after the other members. Options is static because it is called before the
    // object is complete.
    eng::test::Host host{Options()};
    PickupPool* pickups = nullptr;

    DropField() {
        SpriteRecipes::RegisterAll(host.engine().renderSystem().sprites().catalogue());
        auto& cam = eng::Node::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        // This is half the view height, so 5 gives the 10 units from bottom to top.
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        cam.AddComponent<QCameraExt>();
        pickups = &eng::Node::Create("PickupPool").AddComponent<PickupPool>();
        // A fixed seed makes the random choice and place of each drop the same on every run.
        GameConstant::rnd = eng::Rng(3);
        test::JoinTimedWave();
    }
    static eng::test::HostOptions Options() {
        eng::test::HostOptions o;
        o.assetRoot = ORBITWING_ASSET_ROOT;
        return o;
    }
    std::array<TK_Local_Pool<Pickup>*, 3> Pools() const {
        return {&pickups->upgrade, &pickups->buff, &pickups->changeShip};
    }
    int Live() const {
        int n = 0;
        // A pool's list also holds pickups that are not in play, so only the active ones are
        // counted, over all three pools.
        for (TK_Local_Pool<Pickup>* pool : Pools())
            for (const auto& p : pool->list()) n += p->node().activeSelf() ? 1 : 0;
        return n;
    }
    // Builds the data in code rather than from a file. The 1000 s finish time is far longer than a
    // test runs, so IsOver stays false and the wave is not destroyed while drops are being
    // counted.
    static Wave_Data LongWave(WaveType type) {
        Wave_Data data;
        data.type = type;
        data.finishFollowTime = 1000;
        data.name = "long";
        return data;
    }
};

TEST(Wave, AStartedWaveDropsAPickupAboveTheViewEvery25Seconds) {
    DropField field;
    Wave* wave = Wave::Build(DropField::LongWave(test::kTimedWave), nullptr);
    ASSERT_NE(wave, nullptr);
    field.host.Seconds(30);  // not started: no drop
    EXPECT_EQ(field.Live(), 0);
    // Started by hand without Init, so the interval measured here is the one the wave has straight
    // from Build.
    wave->StartWave();
    // The two waits bracket the beat: nothing at 24.9 s, one pickup at 25.1 s.
    field.host.Seconds(24.9);
    EXPECT_EQ(field.Live(), 0);
    field.host.Seconds(0.2);
    ASSERT_EQ(field.Live(), 1);
    for (TK_Local_Pool<Pickup>* pool : field.Pools())
        for (const auto& p : pool->list())
            if (p->node().activeSelf()) {
                // The view reaches 2.8125 to each side, so the drop must fall in its middle half,
                // at most 1.40625 from the centre; 1e-4 allows for rounding.
                EXPECT_LE(std::abs(p->transform().position().x), 2.8125f / 2 + 1e-4f);
                // The spawn height is 1.1 x 5 = 5.5 and the pickup has had at most about 0.1 s to
                // fall, so the accepted range is 5.29 to 5.51.
                EXPECT_NEAR(p->transform().position().y, 5.4f, 0.11f);  // spawned at 1.1 x the top edge, falling
            }
}

// A kind that shortens its drop interval in its own set-up (as a boss wave does in boss mode) keeps it:
// the set-up runs after Init has put the default back.
struct W_QuickDrop : test::W_Timed {
    eng::Routine Setup(const Wave_Data& waveData, eng::Node* waveParent) override {
        dropTime = 5;
        // The base set-up is awaited, not just called, so its wait and its "setup" step are over
        // before Init ends.
        co_await test::W_Timed::Setup(waveData, waveParent);
    }
};
// Differs from kTimedWave's 100 because DropField registers that kind too, and both are in the
// factory together.
constexpr WaveType kQuickDropWave = static_cast<WaveType>(101);

TEST(Wave, AKindThatSetsAShorterDropTimeInItsSetUpDropsOnThatBeat) {
    DropField field;
    GameUltis::RegisterWaveKind<W_QuickDrop>(kQuickDropWave);
    Wave* wave = Wave::Build(DropField::LongWave(kQuickDropWave), nullptr);
    ASSERT_NE(wave, nullptr);
    double overAt = -1;
    eng::Node::Create("LevelManager").AddComponent<Driver>().StartRoutine(RunLikeALevelMode(wave, &overAt));
    field.host.Seconds(2.1);  // set up and started
    ASSERT_TRUE(wave->isStart);
    EXPECT_EQ(wave->dropTime, 5);
    // Later counts are compared with this one, so they measure only the drops that follow.
    const int before = field.Live();
    // At most 0.1 s of play has passed by now. This brings it to 4.8..4.9 s, just short of the 5 s
    // beat; the next 0.4 s brings it to 5.2..5.3 s, just past it.
    field.host.Seconds(4.8);
    EXPECT_EQ(field.Live(), before);
    field.host.Seconds(0.4);
    EXPECT_EQ(field.Live(), before + 1);
    // Play now stands at 10.2..10.3 s, past the second beat. The count reaches two only if the
    // first pickup is still in play.
    field.host.Seconds(5);
    EXPECT_EQ(field.Live(), before + 2);
    // The registration is not tied to the host or the wave, so it is taken back by hand to leave
    // the factory without this kind for later tests.
    GameUltis::RemoveWaveKind(kQuickDropWave);
}

TEST(Wave, TheDefaultDropTableAlwaysGivesAPickupWeighted501To100To400) {
    DropField field;
    Wave* wave = Wave::Build(DropField::LongWave(test::kTimedWave), nullptr);
    ASSERT_NE(wave, nullptr);
    int counts[4] = {};
    // Both ends are included, so 1001 rolls are tried and the shares add up to that: 501 + 100 +
    // 400. The fourth slot catches an index past the three pickups, which would mean no drop.
    for (int r = 0; r <= 1000; ++r) ++counts[QCoreExt::DropIndex(wave->lootTable, r)];
    EXPECT_EQ(counts[0], 501);  // upgrade: r 0..500
    EXPECT_EQ(counts[1], 100);  // buff: 501..600
    EXPECT_EQ(counts[2], 400);  // ship change: 601..1000
    EXPECT_EQ(counts[3], 0);    // never nothing
    // Drop is called directly, with no start and no frame in between, so each call must add one
    // live pickup whichever pool it draws from.
    for (int i = 0; i < 8; ++i) wave->Drop();
    EXPECT_EQ(field.Live(), 8);
}

}  // namespace

}  // namespace orbitwing
