// The electric clear-out with the real ducks, extension and link lines: at arrival the enemies still
// alive are chained in the wave's order, a link goes in the frame one of its ends dies and holds while
// both live, deaths elsewhere in the battle do not stop the chain, the formation does not sway, and the
// wave stops hearing deaths once it is gone. Also the shipped electric waves list their enemies along
// the chain.
#include "game/wave/W_Electric_Connect.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalEvent.h"
#include "tests/game/enemy/EnemyWorld.h"

namespace orbitwing {
namespace {

using test::EnemyWorld;

constexpr float kArrival = 1.5f;  // finishFollowTime of the test waves; every duck is in place by 1 s

// n ducks dropping into a row at y 3, listed left to right, with the electric links.
Wave_Data Row(int n, bool withLinks = true) {
    Wave_Data d;
    d.name = "test_electric";
    d.type = WaveType::CLEAR_OUT_ELECTRIC;
    d.finishFollowTime = kArrival;
    for (int i = 0; i < n; ++i) {
        const float x = -2.0f + 4.0f * static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1));
        d.paths.push_back({i + 1, {x, 6.5f}, {x, 3}, {}, MP_Path_Type::LINEAR});
        d.followers.push_back({1, 6, false, {i + 1}, {0}});
    }
    if (withLinks) d.exts = {W_Ext_Type::ELECTRIC};
    return d;
}

// Kills one enemy from inside a frame's update, as a shot does.
struct Killer : eng::Behaviour {
    eng::Ref<EnemyBase> target;
    void OnUpdate() override {
        if (EnemyBase* e = target.get()) {
            DamageInfor hit;
            hit.dmg = 1 << 20;
            e->OnDamage(hit);
        }
        target = nullptr;
    }
};

class ElectricField {
public:
    EnemyWorld world;

    // Built, set up, spawned and started, as a level mode runs it.
    W_Electric_Connect& Start(const Wave_Data& data) {
        Wave* built = Wave::Build(data, &level);
        EXPECT_NE(built, nullptr);
        auto* wave = dynamic_cast<W_Electric_Connect*>(built);
        EXPECT_NE(wave, nullptr);
        bool done = false;
        driver.StartRoutine(InitThenSpawn(wave, &done));
        EXPECT_TRUE(world.field.host().Until([&] { return done; }, 10000));
        wave->StartWave();
        return *wave;
    }
    static void Kill(EnemyBase& e) {
        DamageInfor hit;
        hit.dmg = 1 << 20;
        e.OnDamage(hit);
    }
    // The links on screen, each as the spawn indexes of its two ends.
    static std::vector<std::pair<int, int>> Links(W_Electric_Connect& wave) {
        std::vector<std::pair<int, int>> out;
        if (!wave.electric) return out;
        for (const eng::Ref<LineParExt>& line : wave.electric->pool.list()) {
            if (!line || !line->node().activeInHierarchy()) continue;
            out.emplace_back(IndexOf(wave, line->a.get()), IndexOf(wave, line->b.get()));
        }
        return out;
    }

    eng::Node& level = eng::Node::Create("LevelManager");
    struct Driver : eng::Behaviour {};
    Driver& driver = level.AddComponent<Driver>();

private:
    static int IndexOf(W_Electric_Connect& wave, const eng::Node* node) {
        for (size_t i = 0; i < wave.enemies.size(); ++i)
            if (wave.enemies[i] && &wave.enemies[i]->node() == node) return static_cast<int>(i);
        return -1;
    }
    static eng::Routine InitThenSpawn(Wave* wave, bool* done) {
        co_await wave->Init();
        wave->SetupWave();
        *done = true;
    }
};

using Links = std::vector<std::pair<int, int>>;

TEST(W_Electric_Connect, ChainsTheEnemiesAliveAtArrivalInTheWavesOrder) {
    struct Case {
        int n;
        std::set<int> killedBefore;
        Links links;
    };
    const Case cases[] = {
        {5, {}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
        {5, {2}, {{0, 1}, {1, 3}, {3, 4}}},
        {5, {0, 4}, {{1, 2}, {2, 3}}},
        {3, {0, 2}, {}},  // one left: nothing to link
        {2, {}, {{0, 1}}},
        {1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " enemies, " << c.killedBefore.size() << " killed on the way");
        ElectricField f;
        W_Electric_Connect& wave = f.Start(Row(c.n));
        ASSERT_EQ(wave.enemies.size(), static_cast<size_t>(c.n));
        ASSERT_TRUE(wave.electric);
        EXPECT_EQ(wave.electric->pool.list().size(), static_cast<size_t>(c.n));  // one line per enemy
        f.world.Seconds(0.5);
        for (int k : c.killedBefore) ElectricField::Kill(*wave.enemies[static_cast<size_t>(k)]);
        f.world.Seconds(0.5);
        EXPECT_FALSE(wave.isWait);
        EXPECT_TRUE(ElectricField::Links(wave).empty());
        f.world.Seconds(kArrival - 1 + 0.05);
        EXPECT_TRUE(wave.isWait);
        EXPECT_EQ(wave.aliveEnemy.size(), static_cast<size_t>(c.n) - c.killedBefore.size());
        EXPECT_EQ(ElectricField::Links(wave), c.links);
        for (size_t i = 0; i < wave.enemies.size(); ++i) {
            if (!c.killedBefore.count(static_cast<int>(i))) {
                EXPECT_EQ(wave.enemies[i]->currentState, wave.enemies[i]->idleState);
            }
        }
    }
}

TEST(W_Electric_Connect, ALinkHoldsWhileBothEndsLiveAndGoesInTheFrameOneDies) {
    ElectricField f;
    W_Electric_Connect& wave = f.Start(Row(4));
    f.world.Seconds(kArrival + 0.05);
    const Links chain{{0, 1}, {1, 2}, {2, 3}};
    ASSERT_EQ(ElectricField::Links(wave), chain);
    for (int frame = 0; frame < 120; ++frame) {
        f.world.Frames(1);
        ASSERT_EQ(ElectricField::Links(wave), chain) << "frame " << frame;
    }
    // Killed during a frame's update: by the end of that frame both its links are gone.
    Killer& killer = f.level.AddComponent<Killer>();
    killer.target = wave.enemies[1].get();
    f.world.Frames(1);
    EXPECT_TRUE(wave.enemies[1]->IsDeath());
    EXPECT_EQ(ElectricField::Links(wave), (Links{{2, 3}}));
    for (int frame = 0; frame < 60; ++frame) {
        f.world.Frames(1);
        ASSERT_EQ(ElectricField::Links(wave), (Links{{2, 3}})) << "frame " << frame;
    }
    ElectricField::Kill(*wave.enemies[3]);
    f.world.Frames(1);
    EXPECT_TRUE(ElectricField::Links(wave).empty());
}

TEST(W_Electric_Connect, DeathsInOtherWavesDoNotStopTheChain) {
    ElectricField f;
    W_Electric_Connect& wave = f.Start(Row(2));
    f.world.Seconds(0.5);
    // Three enemies of some other wave die while these two fly in.
    for (int i = 0; i < 3; ++i) ElectricField::Kill(f.world.field.Enemy({2.5f, -1.0f + static_cast<float>(i)}, 1));
    EXPECT_EQ(wave.aliveCount, -1);  // every death in the battle is heard
    f.world.Seconds(kArrival);
    EXPECT_EQ(ElectricField::Links(wave), (Links{{0, 1}}));
}

TEST(W_Electric_Connect, TheFormationStaysWhereItsPathsEnded) {
    ElectricField f;
    W_Electric_Connect& wave = f.Start(Row(3));
    f.world.Seconds(kArrival + 0.05);
    const eng::Vec3 origin = wave.transform().position();
    std::vector<eng::Vec3> slots;
    for (const auto& e : wave.enemies) slots.push_back(e->transform().position());
    f.world.Seconds(4);
    EXPECT_EQ(wave.transform().position(), origin);
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(wave.enemies[i]->transform().position(), slots[i]);
}

TEST(W_Electric_Connect, WithoutTheExtensionTheEnemiesJustIdle) {
    ElectricField f;
    W_Electric_Connect& wave = f.Start(Row(3, false));
    f.world.Seconds(kArrival + 0.05);
    EXPECT_FALSE(wave.electric);
    EXPECT_TRUE(wave.isWait);
    for (const auto& e : wave.enemies) EXPECT_EQ(e->currentState, e->idleState);
}

TEST(W_Electric_Connect, StopsHearingDeathsOnceItIsGone) {
    ElectricField f;
    const size_t before = GameGlobalEvent::onEnemiesDeath.ListenerCount();
    W_Electric_Connect& over = f.Start(Row(2));
    EXPECT_EQ(GameGlobalEvent::onEnemiesDeath.ListenerCount(), before + 1);
    for (const auto& e : over.enemies) ElectricField::Kill(*e);
    EXPECT_TRUE(over.IsOver());
    over.OnOver();
    f.world.Frames(1);
    EXPECT_EQ(GameGlobalEvent::onEnemiesDeath.ListenerCount(), before);

    // A battle left in the middle of the wave destroys it without OnOver.
    W_Electric_Connect& left = f.Start(Row(2));
    EXPECT_EQ(GameGlobalEvent::onEnemiesDeath.ListenerCount(), before + 1);
    eng::Destroy(left.node());
    f.world.Frames(1);
    EXPECT_EQ(GameGlobalEvent::onEnemiesDeath.ListenerCount(), before);
    ElectricField::Kill(f.world.field.Enemy({2, 0}, 1));  // heard by no one that is gone
}

TEST(ShippedElectricWaves, ListTheirEnemiesAlongTheChain) {
    EnemyWorld world;  // the shipped tables and waves
    int found = 0;
    for (const WaveCfR& row : ConfigManager::ins().wave.GetAllRecord()) {
        std::string error;
        const std::optional<Wave_Data> data = Wave_Data::Load(row.TemplateName(), error);
        ASSERT_TRUE(data) << error;
        if (data->type != WaveType::CLEAR_OUT_ELECTRIC) continue;
        SCOPED_TRACE(row.TemplateName());
        ++found;
        EXPECT_EQ(data->exts, std::vector<W_Ext_Type>{W_Ext_Type::ELECTRIC});
        EXPECT_GE(data->followers.size(), 6u);
        EXPECT_LE(data->followers.size(), 10u);
        std::map<int, eng::Vec2> ends;
        for (const MP_Path_Data& p : data->paths) ends[p.id] = p.b;
        std::vector<eng::Vec2> slots;
        for (const MP_Follower_Data& fd : data->followers) slots.push_back(ends.at(fd.paths.back()));
        // Neighbours in the list are neighbours in the formation: no link reaches across it.
        for (size_t i = 0; i + 1 < slots.size(); ++i)
            EXPECT_LE(eng::Vec2::Distance(slots[i], slots[i + 1]), 1.6f) << "link " << i << " to " << i + 1;
    }
    EXPECT_GE(found, 1);
}

}  // namespace
}  // namespace orbitwing
