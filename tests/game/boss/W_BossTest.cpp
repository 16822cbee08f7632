// The boss wave and the boss templates: the wave makes the boss of its record above the view, hands it
// over once, spawns it, is over at the start of its death and clears up after; the boss mode drops
// faster; every boss template carries its frame, its rig with the animations its attacks play, and the
// parts its attacks fire from.
#include "game/wave/W_Boss.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/time/Time.h"
#include "game/boss/Boss_1.h"
#include "game/boss/Boss_10.h"
#include "game/boss/Boss_2.h"
#include "game/boss/Boss_3.h"
#include "game/boss/Boss_9.h"
#include "game/core/GameGlobalParam.h"
#include "game/wave/path/WaveType.h"
#include "tests/game/boss/BossTestWorld.h"

namespace orbitwing {
namespace {

using test::BossTestWorld;

// Runs a wave's set-up routine as a level mode does.
class Driver : public eng::Behaviour {
public:
    // Must be set before Run starts, because the routine dereferences it at once.
    Wave* wave = nullptr;
    bool ready = false;
    // Init is a routine that may take several frames, so ready turns true only after it has
    // finished.
    eng::Routine Run() {
        co_await wave->Init();
        ready = true;
    }
};

Wave_Data BossWave(int bossId) {
    Wave_Data data;
    data.name = "boss_test";
    data.type = WaveType::BOSS;
    data.bossId = bossId;
    return data;
}

// Builds the wave under a fresh level node and drives its Init to the end. The result is null if
// the record does not yield a W_Boss or if Init has not finished within 10 frames, so callers
// assert on it first.
W_Boss* SetUpWave(BossTestWorld& world, int bossId) {
    eng::Node& level = eng::Node::Create("Level");
    auto* wave = dynamic_cast<W_Boss*>(Wave::Build(BossWave(bossId), &level));
    if (!wave) return nullptr;
    Driver& driver = level.AddComponent<Driver>();
    driver.wave = wave;
    driver.StartRoutine(driver.Run());
    world.Until([&] { return driver.ready; }, 10);
    return driver.ready ? wave : nullptr;
}

TEST(W_Boss, MakesTheBossOfItsRecordAndIsOverAsItsDeathStarts) {
    BossTestWorld world;
    W_Boss* wave = SetUpWave(world, 10);
    ASSERT_NE(wave, nullptr);
    auto* boss = dynamic_cast<Boss_10*>(wave->boss.get());
    ASSERT_NE(boss, nullptr);
    // No ScaledLevel is registered in this test, so the record's 24000 hit points stand unscaled.
    EXPECT_EQ(boss->maxHp, 24000);
    EXPECT_FLOAT_EQ(boss->transform().position().y, 10);  // a view's height up, out of sight
    EXPECT_FLOAT_EQ(wave->dropTime, 25);
    EXPECT_FALSE(wave->IsOver());
    EXPECT_EQ(wave->GetAllEnemies().size(), 1u);
    EXPECT_EQ(wave->GetAllEnemies().size(), 1u);  // handed over once
    // SetupWave is the step that puts the boss into its spawn state. The test then starts the wave
    // and waits for idle, since hits during the descent are ignored and the kill below would have
    // no effect.
    wave->SetupWave();
    EXPECT_EQ(boss->currentState, &boss->spawn);
    wave->StartWave();
    ASSERT_TRUE(world.Until([&] { return boss->currentState == &boss->idle; }));

    boss->OnDamage(DamageInfor{boss->maxHp});
    EXPECT_TRUE(wave->IsOver());  // before the blast has finished
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    // 1.5 s is longer than the 1.3 s blast, so the freeze has been lifted by the next check.
    world.host().Seconds(1.5);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);  // the level runs on after the freeze
    // These references are taken while both nodes are alive. They read as false once their nodes
    // are destroyed, which lets the test look at the result without touching freed objects.
    eng::Ref<eng::Node> bossNode(&boss->node()), waveNode(&wave->node());
    wave->OnOver();
    // The clean-up is checked after one more frame, so destruction need not be immediate within
    // OnOver.
    world.host().Frame();
    EXPECT_FALSE(bossNode);
    EXPECT_FALSE(waveNode);
}

TEST(W_Boss, InBossModeItDropsEveryFiveSeconds) {
    BossTestWorld world;
    // The mode is global and shared with other tests. It is needed only while the wave is set up,
    // and it is put back before the assertion, which could leave the test early.
    GameGlobalParam::LEVEL_MODE = Level_Mode::BOSS;
    W_Boss* wave = SetUpWave(world, 1);
    GameGlobalParam::LEVEL_MODE = Level_Mode::NORMAL;
    ASSERT_NE(wave, nullptr);
    // The same field is 25 for the wave set up in normal mode above.
    EXPECT_FLOAT_EQ(wave->dropTime, 5);
}

TEST(W_Boss, ARecordThatNamesNoBossEndsTheWaveAndSaysSo) {
    BossTestWorld world;
    std::vector<std::string> lines;
    auto previous = eng::Log::SetSink([&](eng::LogKind, const std::string& line) { lines.push_back(line); });
    W_Boss* wave = SetUpWave(world, 99);
    eng::Log::SetSink(previous);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->boss.get(), nullptr);
    // A wave without a boss must count as over straight away; otherwise a level waiting for it
    // would never move on.
    EXPECT_TRUE(wave->IsOver());
    EXPECT_TRUE(wave->GetAllEnemies().empty());
    bool said = false;
    for (const std::string& l : lines) said = said || l.find("names boss 99") != std::string::npos;
    EXPECT_TRUE(said);
}

// The id serves twice: it completes the template's name and picks the boss record for Setup.
struct TemplateCase {
    int id;
    std::vector<std::string_view> animations;  // what its attacks and idle play
};

TEST(BossTemplates, EachCarriesItsFrameRigAndFiringParts) {
    const TemplateCase cases[] = {
        {1, {"idle", "attack1", "attack2"}},
        {2, {"idle", "attack_1", "attack_2", "attack_3"}},
        {3, {"idle", "attack", "attack2"}},
        {9, {"idle", "attack"}},
        {10, {"idle", "attack1", "attack2", "attack3"}},
    };
    BossTestWorld world;
    // Addresses of the rigs seen so far. They are only compared, never dereferenced, because the
    // node that used each one is destroyed at the end of its turn.
    std::vector<const eng::skel::SkeletonData*> rigs;
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE("Boss_" + std::to_string(c.id));
        // The name is built from the id, so 10 loads "Boss/Boss_10".
        eng::Node* n = eng::Instantiate("Boss/Boss_" + std::to_string(c.id));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->layer(), 7);
        auto* boss = n->GetComponent<BossBase>();
        ASSERT_NE(boss, nullptr);
        boss->Setup(BossWave(c.id));
        EXPECT_NE(boss->col.get(), nullptr);
        EXPECT_NE(boss->hpBar.get(), nullptr);
        EXPECT_FALSE(boss->shootBehaviors.empty());
        auto* skeleton = n->GetComponentInChildren<eng::skel::SkeletonAnimation>(true);
        ASSERT_NE(skeleton, nullptr);
        const auto& data = skeleton->data();
        ASSERT_NE(data, nullptr);
        // Names have to match to the letter, and the spelling differs between rigs: boss 1 has
        // attack1 where boss 2 has attack_1. The missing name is printed on failure.
        for (std::string_view a : c.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << a;
        for (const eng::skel::SkeletonData* other : rigs) EXPECT_NE(other, data.get());  // a rig of its own
        rigs.push_back(data.get());
        // From here on the checks depend on the concrete class. Boss 1 has no block of its own and
        // is covered by the shared checks above.
        if (auto* b2 = dynamic_cast<Boss_2*>(boss)) {
            // The second attack needs its points on both sides, three to the left and three to the
            // right.
            EXPECT_EQ(b2->skill2.localPointsLeft.size(), 3u);
            EXPECT_EQ(b2->skill2.localPointsRight.size(), 3u);
            EXPECT_NE(b2->skill1.lockOn.get(), nullptr);
            EXPECT_NE(b2->skill1.muzzle.get(), nullptr);
            EXPECT_NE(b2->anim.get(), nullptr);
        }
        if (auto* b3 = dynamic_cast<Boss_3*>(boss)) {
            EXPECT_NE(b3->muzzle.get(), nullptr);
            EXPECT_NE(b3->leftBooster.get(), nullptr);
            EXPECT_NE(b3->rightBooster.get(), nullptr);
            EXPECT_NE(b3->skill2.param1->sprite, nullptr);
        }
        if (auto* b9 = dynamic_cast<Boss_9*>(boss)) {
            EXPECT_NE(b9->muzzleLeft.get(), nullptr);
            EXPECT_NE(b9->muzzleCenter.get(), nullptr);
            EXPECT_NE(b9->muzzleRight.get(), nullptr);
            EXPECT_NE(b9->records.param2->sprite, nullptr);
        }
        if (auto* b10 = dynamic_cast<Boss_10*>(boss)) {
            EXPECT_NE(b10->muzzle.get(), nullptr);
            EXPECT_NE(b10->records.param1->sprite, nullptr);
        }
        eng::Destroy(*n);
    }
}

}  // namespace
}  // namespace orbitwing
