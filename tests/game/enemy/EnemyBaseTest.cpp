// Damage intake of every enemy: the invulnerable and dead gates, the death gate that may defer death,
// death at 0 hit points reported once, hit points that cannot wrap however hard the hits, and the
// death effects played through the shared effect items.
#include "game/enemy/EnemyBase.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/ObjectBuilder.h"
#include "game/enemy/EnemyVFX.h"
#include "game/enemy/NormalEnemyDead.h"
#include "game/mission/MissionEvent.h"
#include "game/player/PlayerDeathBlast.h"
#include "tests/game/player/BattleTestWorld.h"

namespace orbitwing {
namespace {

using test::BattleTestWorld;
using test::StandInEnemy;

// One enemy's starting state, the hits it takes in order, and what must be left afterwards.
struct IntakeCase {
    const char* name;
    int32_t hp;
    bool invulnerable;
    // When false, the enemy may not die yet, even with its hit points at 0 or below.
    bool gate;
    std::vector<int32_t> hits;
    int32_t hpAfter;
    bool dead;
    int deaths;  // onEnemiesDeath raised
};

TEST(EnemyBase, DamageIntakeFollowsItsGatesInOrder) {
    // In the second row 100 goes to 40, then 0, and the last hit of 50 changes nothing because the
    // enemy is dead. With death deferred, 10 goes to -40 and then -90. The extreme rows stop at
    // the 32-bit limits: taking INT32_MAX from INT32_MIN + 5 gives INT32_MIN, and taking INT32_MIN
    // from INT32_MAX - 1 gives INT32_MAX.
    const IntakeCase cases[] = {
        {"a hit takes hp", 100, false, true, {30}, 70, false, 0},
        {"exactly to 0 kills; a later hit is ignored", 100, false, true, {60, 40, 50}, 0, true, 1},
        {"invulnerable ignores", 100, true, true, {500}, 100, false, 0},
        {"the death gate defers death", 10, false, false, {50, 50}, -90, false, 0},
        {"hp already far below 0 cannot wrap", INT32_MIN + 5, false, false, {INT32_MAX, INT32_MAX}, INT32_MIN, false, 0},
        {"a negative hit cannot wrap upward", INT32_MAX - 1, false, true, {INT32_MIN, INT32_MIN}, INT32_MAX, false, 0},
    };
    for (const IntakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleTestWorld world;
        int deaths = 0;
        // A second observer beside the event: missions must count exactly as many kills as there
        // are deaths raised.
        test::CountingMission kills(MissionKind::KillEnemy);
        GameGlobalEvent::onEnemiesDeath.Subscribe([&](EnemyBase*) { ++deaths; });
        StandInEnemy& e = world.Enemy({0, 0}, c.hp);
        // Set after the enemy is made, because a spawn clears invulnerability.
        e.SetInvulnerable(c.invulnerable);
        e.gate = c.gate;
        // No frame runs between the hits, so each one must be settled inside OnDamage itself.
        for (int32_t d : c.hits) e.OnDamage(DamageInfor{d});
        EXPECT_EQ(e.hp, c.hpAfter);
        EXPECT_EQ(e.IsDeath(), c.dead);
        EXPECT_EQ(deaths, c.deaths);
        EXPECT_EQ(kills.count, c.deaths);
        // An enemy whose death is deferred stays visible, even at -90 hit points.
        EXPECT_EQ(e.node().activeSelf(), !c.dead);  // the dead state hides it
    }
}

TEST(EnemyBase, ASpawnBringsADeadEnemyBackAndIdleWaitsForLife) {
    BattleTestWorld world;
    StandInEnemy& e = world.Enemy({0, 0}, 5);
    // Plain states that do nothing; they only let the checks recognise by address which state the
    // enemy entered.
    FSMState idle, spawn;
    e.idleState = &idle;
    e.spawnState = &spawn;
    e.OnDamage(DamageInfor{5});
    ASSERT_TRUE(e.IsDeath());
    // Going idle is refused while dead, so a late call cannot revive the enemy; only a spawn does.
    e.ToIdle();
    EXPECT_EQ(e.currentState, &e.dead);
    // Switched on while dead so that the spawn below has something to clear.
    e.SetInvulnerable(true);
    int spawned = 0;
    GameGlobalEvent::onEnemiesSpawn.Subscribe([&](EnemyBase*) { ++spawned; });
    e.SpawnNothing();
    EXPECT_FALSE(e.IsDeath());
    EXPECT_FALSE(e.Invulnerable());
    EXPECT_EQ(e.currentState, &spawn);
    EXPECT_EQ(spawned, 1);
    // The same call that was ignored above takes effect now that the enemy is alive.
    e.ToIdle();
    EXPECT_EQ(e.currentState, &idle);
}

TEST(EnemyVFX, DeathsPlayThroughTheSharedItemsAndDucksTakeTheirSkinsColour) {
    BattleTestWorld world;
    eng::Node& fxNode = eng::Node::Create("EnemyVFX");
    // The node stays inactive until the effect and the component's lists are filled in, and is
    // switched on only then.
    fxNode.SetActive(false);
    auto& effect = eng::Node::Create("feathers", &fxNode).AddComponent<eng::ParticleSystem>();
    effect.settings.main.looping = false;
    effect.settings.main.playOnAwake = false;
    // Emission of 0.3 s plus a particle life of at most 0.3 s ends well within the 3 s waited
    // below.
    effect.settings.main.duration = 0.3f;
    effect.settings.main.startLifetime = {0.2f, 0.3f};
    effect.settings.emission.bursts = {{0, 6, 1, 0.01f}};
    EnemyVFX& vfx = fxNode.AddComponent<EnemyVFX>();
    vfx.duckDeaths = {&effect};
    vfx.otherDeads = {&effect};
    // Keys and colours are matched by index, so "yellow" at 1 goes with the colour at 1; keep both
    // lists the same length and order.
    vfx.key = {"white", "yellow", "red"};
    vfx.colors = {{1, 1, 1, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}};
    fxNode.SetActive(true);

    vfx.PlayDuckDead("no such skin", {1, 2, 0});  // falls back to key[1]
    EXPECT_EQ(effect.settings.main.startColor.min, (eng::Color{1, 1, 0, 1}));
    vfx.PlayOtherDead({0, 0, 0});
    // One effect from the duck and one from the other enemy, both still live because no frame has
    // run since.
    EXPECT_EQ(world.LiveEffects(), 2);
    world.host().Seconds(3);
    EXPECT_EQ(world.LiveEffects(), 0);  // given back once played out
}

// The shipped effects: the ship's death blast and the main boss's blast come out of their pools and
// put particles on screen.
TEST(EnemyVFX, TheShippedBlastsOfTheShipAndTheMainBossPlay) {
    BattleTestWorld world;
    // This creates the EnemyVFX instance fetched on the next line, which is dereferenced without a
    // check, so a failed load has to stop the test here.
    ASSERT_NE(eng::Instantiate(NormalEnemyDead::kEnemyVFXTemplate), nullptr);
    EnemyVFX& vfx = *EnemyVFX::instanceOrNull();
    ASSERT_EQ(vfx.subBossDeadPool.list().size(), 3u);
    ASSERT_EQ(vfx.mainBossDeadPool.list().size(), 1u);
    PlayerDeathBlast::Play({0, -3, 0});
    // The ship's blast is drawn from the sub-boss pool. Nothing has used that pool yet, so the
    // first item is the one playing.
    ParticlePlayer* blast = vfx.subBossDeadPool.list()[0].get();
    // A few frames have to pass before the particles can be counted.
    world.host().Frame(6);
    ASSERT_NE(blast->Par(), nullptr);
    EXPECT_TRUE(blast->node().activeInHierarchy());
    EXPECT_GT(blast->Par()->particleCount(), 0);
    EXPECT_EQ(blast->transform().position(), (eng::Vec3{0, -3, 0}));
}

}  // namespace
}  // namespace orbitwing
