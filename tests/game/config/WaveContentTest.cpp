// The shipped wave files against the tables: every WaveCf row has its file and the file loads; every
// file's kind plays; every enemy, boss and template
// a wave names exists; and the path waves keep the rules the battle relies on: enemies start off the
// screen, end in view within the sway's margin, never loop, and the first battle's rocket wave is in
// place in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameUltis.h"
#include "game/wave/path/FP_Bezier.h"
#include "game/wave/path/FP_Linear.h"
#include "game/wave/path/Wave_Data.h"

namespace orbitwing {

namespace {

// The tests here load the whole set of config tables once per test, then follow each wave row to
// its file: the row's template name gives a Wave_Data, whose ids are looked up in the enemy and
// boss tables. Followers name their paths by id, so the path checks first gather a wave's paths
// into a map and then walk each follower's chain through it. Arrival turns such a chain into
// seconds and serves both timing tests. Falling waves carry an enemy id in bossId, which is why
// they are told apart from boss waves.
bool IsFalling(WaveType t) {
    return t == WaveType::FALL_RANDOM || t == WaveType::FALL_RANDOM_PATTERN || t == WaveType::FALL_FIXED_PATTERN ||
           t == WaveType::FALL_DIAGNOSIS_LEFT || t == WaveType::FALL_DIAGNOSIS_RIGHT;
}

class ShippedWaves : public ::testing::Test {
protected:
    // The host is built first because LoadAll reads through its file platform. A constructor can't
    // use ASSERT, so a failed load is reported and the test body still runs.
    ShippedWaves() : host_(Options()) {
        EXPECT_TRUE(ConfigManager::ins().LoadAll(*host_.engine().platform().files)) << ConfigManager::ins().error();
    }
    static eng::test::HostOptions Options() {
        eng::test::HostOptions o;
        o.assetRoot = ORBITWING_ASSET_ROOT;
        return o;
    }
    // Only whether a wave came back matters, so the pointer is compared and dropped before its
    // node is destroyed.
    bool Plays(WaveType type) {
        eng::Node& probe = eng::Node::Create("probe");
        probe.SetActive(false);
        const bool plays = GameUltis::AddWaveToGO(probe, type) != nullptr;
        eng::Destroy(probe);
        return plays;
    }
    eng::test::Host host_;
};

TEST_F(ShippedWaves, EveryWaveRowHasAFileThatLoadsAndAKindThatPlays) {
    const ConfigManager& t = ConfigManager::ins();
    // Pins the table's size, so an empty or shortened table can't pass by giving the loop less to
    // check.
    ASSERT_EQ(t.wave.RecordCount(), 76u);
    for (const WaveCfR& row : t.wave.GetAllRecord()) {
        SCOPED_TRACE(row.Asset());
        std::string error;
        const std::optional<Wave_Data> data = Wave_Data::Load(row.TemplateName(), error);
        // A file that fails to load ends the test here, because the lines below read through the
        // optional.
        ASSERT_TRUE(data) << error;
        EXPECT_TRUE(Plays(data->type)) << "kind " << static_cast<int>(data->type) << " does not play";
        for (const MP_Follower_Data& f : data->followers)
            EXPECT_TRUE(t.enemy.Get(f.enemyId)) << "enemy " << f.enemyId << " is not in EnemyCf";
        if (data->type == WaveType::BOSS) {
            EXPECT_TRUE(t.boss.Get(data->bossId)) << "boss " << data->bossId;
        }
        // For these kinds bossId is looked up among the enemies, not the bosses.
        if (IsFalling(data->type)) {
            EXPECT_TRUE(t.enemy.Get(data->bossId)) << "enemy " << data->bossId;
        }
        if (data->type == WaveType::CLEAR_OUT_ELECTRIC) {
            // The whole list is compared: a missing link, a second one or any other extension
            // beside it fails.
            EXPECT_EQ(data->exts, std::vector<W_Ext_Type>{W_Ext_Type::ELECTRIC}) << "an electric chain needs its links";
        }
        for (W_Ext_Type e : data->exts)
            EXPECT_TRUE(eng::AssetDb::Current().LoadTemplate("Wave_Ext/" + std::string(W_Ext_TypeName(e))));
    }
    // Asked apart from the rows, so this kind is checked whatever the files use.
    EXPECT_TRUE(Plays(WaveType::CLEAR_OUT));
}

TEST_F(ShippedWaves, EveryEnemyTemplateExists) {
    // Goes through the enemy table rather than the waves, so enemies that no wave names are
    // covered too.
    for (const EnemyCfR& e : ConfigManager::ins().enemy.GetAllRecord()) {
        EXPECT_TRUE(eng::AssetDb::Current().Exists(e.Template() + ".tpl.json"))
            << "enemy " << e.Id() << ": " << e.Template() << " does not exist";
    }
}

// Arrival of one follower: its waits plus its chain's length at its speed.
float Arrival(const MP_Follower_Data& f, const std::map<int, MP_Path_Data>& dic) {
    // Two paths of length 6 and 4 at speed 4, with waits 0.5 and 0, give 0.5 + 1.5 + 0 + 1 = 3
    // seconds.
    float seconds = 0;
    for (size_t k = 0; k < f.paths.size(); ++k) {
        // An id with no path in the map makes at() throw and fails the test. The delays are read
        // by the same index, so a follower needs at least one delay for each path.
        const MP_Path_Data& p = dic.at(f.paths[k]);
        const float length = p.type == MP_Path_Type::BEZIER ? FP_Bezier(p, 0).Length() : FP_Linear(p, 0).Length();
        seconds += f.delays[k] + length / f.speed;
    }
    return seconds;
}

TEST_F(ShippedWaves, PathWavesEnterFromOffScreenAndSettleInView) {
    // The slot limit leaves 2.8125 - 2.3 = 0.5125 units at each side for the sway.
    constexpr float kHalfWidth = 2.8125f, kHalfHeight = 5, kSlotLimit = 2.3f;
    for (const WaveCfR& row : ConfigManager::ins().wave.GetAllRecord()) {
        std::string error;
        const std::optional<Wave_Data> data = Wave_Data::Load(row.TemplateName(), error);
        ASSERT_TRUE(data) << error;
        if (data->followers.empty()) continue;
        SCOPED_TRACE(row.Asset());
        std::map<int, MP_Path_Data> dic;
        for (const MP_Path_Data& p : data->paths) dic[p.id] = p;
        float slowest = 0;
        for (const MP_Follower_Data& f : data->followers) {
            // front() and back() below are undefined on an empty list.
            ASSERT_FALSE(f.paths.empty());
            EXPECT_FALSE(f.loop) << "a looping follower would keep overriding the formation";
            EXPECT_GT(f.speed, 0);
            const eng::Vec2 start = dic.at(f.paths.front()).a;
            const eng::Vec2 slot = dic.at(f.paths.back()).b;
            // Coming in from a side or from above counts: (-3, 1) and (0, 5.2) pass. A start below
            // the screen, such as (0, -6), does not.
            EXPECT_TRUE(std::abs(start.x) > kHalfWidth || start.y > kHalfHeight) << "starts on screen";
            EXPECT_LE(std::abs(slot.x), kSlotLimit) << "a slot the sway would push off screen";
            EXPECT_GT(slot.y, 0) << "a slot in the player's half";
            EXPECT_LT(slot.y, kHalfHeight - 0.5f);
            slowest = std::max(slowest, Arrival(f, dic));
        }
        // The wave has a single finish time, so it's held against the last follower to arrive, not
        // the average.
        EXPECT_GE(data->finishFollowTime, slowest) << "the formation would take over before the last arrival";
    }
}

TEST_F(ShippedWaves, TheFirstBattlesRocketWaveIsInPlaceWithinItsWindow) {
    const LevelCfR* first = ConfigManager::ins().level.Get(1);
    ASSERT_TRUE(first);
    // Guards the index 2 below, which takes the third of the four waves.
    ASSERT_EQ(first->WaveIds().size(), 4u);
    const WaveCfR* rocket = ConfigManager::ins().wave.Get(first->WaveIds()[2]);
    ASSERT_TRUE(rocket);
    std::string error;
    const std::optional<Wave_Data> data = Wave_Data::Load(rocket->TemplateName(), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->type, WaveType::CLEAR_OUT);
    EXPECT_LE(data->finishFollowTime, 2.5f);
    std::map<int, MP_Path_Data> dic;
    for (const MP_Path_Data& p : data->paths) dic[p.id] = p;
    for (const MP_Follower_Data& f : data->followers) {
        // Tighter than the wave's own 2.5 second limit, and applied to each follower by itself.
        EXPECT_LE(Arrival(f, dic), 2.2f);
        const EnemyCfR* e = ConfigManager::ins().enemy.Get(f.enemyId);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->SpawnId(), 0) << "no eggs: a hatchling would outlive the rocket";
    }
}

}  // namespace

}  // namespace orbitwing
