// The player controller's start of a battle and its hits, driven frame by frame on the headless engine:
// the ships built at creation, the fly-in to free play with the hand-off to the level, the contact
// sweep, and which hits cost a life.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "game/core/BoosterType.h"
#include "game/core/GameGlobalParam.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/PlayerMovement.h"
#include "game/player/Player_TravelEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Json.h"
#include "game/player/Ship.h"
#include "tests/game/player/PlayerMasterWorld.h"

namespace orbitwing {
namespace {

using test::PlayerMasterWorld;

TEST(PlayerMaster, CreationBuildsEveryShipOfTheTableHiddenAndFindsItsParts) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    // The ships exist before any battle has started, one for each record of the ship table, so
    // changing ship later only has to show one and hide another.
    ASSERT_EQ(pm.shipDic.size(), ConfigManager::ins().ship.GetAllRecord().size());
    for (auto& [id, ship] : pm.shipDic) {
        ASSERT_NE(ship, nullptr) << id;
        EXPECT_EQ(ship->cfR->Id(), id);
        EXPECT_EQ(ship->node().parent(), &pm.node());
        EXPECT_FALSE(ship->node().activeSelf()) << id;
    }
    EXPECT_NE(pm.shoot, nullptr);
    EXPECT_NE(pm.movement, nullptr);
    EXPECT_NE(pm.detect, nullptr);
    EXPECT_NE(pm.shield, nullptr);
    EXPECT_NE(pm.booster, nullptr);
    EXPECT_NE(pm.animSys, nullptr);
    EXPECT_NE(pm.travelEffect, nullptr);
    // Both names must lead to the same launcher; the object it holds in its own rocket field is
    // checked separately.
    EXPECT_EQ(pm.rocket, pm.rocketLauncher);
    ASSERT_NE(pm.rocket, nullptr);
    EXPECT_NE(pm.rocket->rocket.get(), nullptr);
    // The detector reports through these links, so both must point at this controller before the
    // first sweep.
    EXPECT_EQ(pm.detect->master, &pm);
    EXPECT_EQ(pm.detect->data.master, &pm);
    EXPECT_EQ(pm.MaxDamageReceive(), 1);
}

TEST(PlayerMaster, FlyInRisesFromBelowSettlesAndHandsTheBattleOverOnceTheHudIsUp) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    // The start ship is read when the battle starts, so it has to be set before StartGame.
    GameGlobalParam::SetSTART_SHIP(3);
    pm.StartGame();
    EXPECT_TRUE(w.In(pm.startState));
    // The view is 10 high and centred on the origin: start half a screen below the bottom edge.
    EXPECT_EQ(pm.Position(), (eng::Vec2{0, -10}));
    // The flight has two legs: up from -10 to 1, past the resting place, then back down to -2.
    EXPECT_EQ(pm.startState.flyPoint, (eng::Vec2{0, 1}));
    EXPECT_EQ(pm.startState.endPoint, (eng::Vec2{0, -2}));
    EXPECT_EQ(pm.CurrentShipId(), 3);
    EXPECT_TRUE(pm.shipDic[3]->node().activeSelf());
    EXPECT_FALSE(pm.shoot->canShoot);
    EXPECT_FALSE(pm.detect->isDetect);

    // Starts lower than the ship can be, then keeps the greatest height seen while waiting, since
    // the peak is over by the time the idle state is reached.
    float highest = -100;
    ASSERT_TRUE(w.host().Until([&] {
        highest = std::max(highest, pm.Position().y);
        return w.In(pm.idleState);
    }, 600));
    EXPECT_GT(highest, 0.95f);  // up past its place first
    EXPECT_EQ(pm.Position(), (eng::Vec2{0, -2}));
    EXPECT_TRUE(pm.shield->IsShield());
    EXPECT_FLOAT_EQ(pm.shield->shieldTime, 5);
    EXPECT_TRUE(pm.shoot->canShoot);
    EXPECT_TRUE(pm.movement->CanMove());
    EXPECT_TRUE(pm.detect->isDetect);
    EXPECT_EQ(ViewManager::ins().GetCurrentView()->viewIndex, ViewIndex::IngameView);
    // Reaching the idle state and starting the waves are separate steps: the ship can already
    // steer and shoot while the level still waits for the HUD. The two further seconds below show
    // that the hand-off does not repeat.
    EXPECT_EQ(w.flow.firstWaves, 0);  // not before the HUD's entrance has ended
    w.host().Seconds(0.5);
    EXPECT_EQ(w.flow.firstWaves, 1);
    w.host().Seconds(2);
    EXPECT_EQ(w.flow.firstWaves, 1);
}

TEST(PlayerMaster, FlyInRunsTheEngineTrailAndSoundUntilTheShipHasSettled) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    Player_TravelEffect& travel = *pm.travelEffect;
    pm.StartGame();
    w.host().Frame();
    EXPECT_TRUE(travel.effect->isEmitting());
    EXPECT_TRUE(travel.audioSource->isPlaying());
    EXPECT_EQ(travel.audioSource->clip, travel.loop);
    // The source itself does not loop, although the clip comes from the field called loop.
    EXPECT_FALSE(travel.audioSource->loop());
    ASSERT_TRUE(w.host().Until([&] { return w.In(pm.idleState); }, 600));
    EXPECT_FALSE(travel.effect->isEmitting());
    EXPECT_FALSE(travel.audioSource->isPlaying());
}

TEST(PlayerMaster, BattleStartsWithTheLevelsLivesAndOneMoreWithTheLifeBooster) {
    struct Case {
        int levelLives;
        bool lifeBooster;
        int expected;
    };
    const Case cases[] = {{3, false, 3}, {3, true, 4}, {1, false, 1}, {1, true, 2}};
    for (const Case& c : cases) {
        PlayerMasterWorld w;
        // Set before StartGame, which takes the battle's lives from the level and adds the
        // booster's extra one: 3 becomes 4, and 1 becomes 2.
        w.flow.life = c.levelLives;
        if (c.lifeBooster) GameGlobalParam::USED_BOOSTER = {static_cast<int>(BoosterType::LIFE)};
        w.pm().StartGame();
        EXPECT_EQ(w.pm().stat.Life(), c.expected) << c.levelLives << " " << c.lifeBooster;
        EXPECT_EQ(w.pm().booster->IsLife(), c.lifeBooster);
    }
}

TEST(PlayerMaster, UpgradeBoosterRaisesThePowerOnceAndTheBuffBoosterDropsItsPickupAfterTheFlyIn) {
    PlayerMasterWorld w;
    // The two boosters act at different times: the upgrade at once in StartGame, the buff only
    // when the fly-in has ended.
    GameGlobalParam::USED_BOOSTER = {static_cast<int>(BoosterType::UPGRADE), static_cast<int>(BoosterType::BUFF)};
    w.pm().StartGame();
    EXPECT_EQ(w.pm().shoot->CurUpgrade(), 2);
    // An index of -1 means the pool has not handed out a copy yet; the first spawn moves it to 0.
    EXPECT_EQ(PickupPool::ins().buff.index(), -1);
    ASSERT_TRUE(w.host().Until([&] { return w.In(w.pm().idleState); }, 600));
    ASSERT_EQ(PickupPool::ins().buff.index(), 0);
    Pickup* buff = PickupPool::ins().buff.list()[0].get();
    EXPECT_TRUE(buff->node().activeSelf());
    // A view 10 units high puts the pickup at 6, one unit above the top edge, so it drops into
    // sight. The tight tolerance holds because it has not fallen yet; a single frame of falling
    // would move it about 0.017.
    EXPECT_NEAR(buff->transform().position().y, 6, 1e-4);  // 0.6 of a screen above the centre
}

TEST(PlayerMaster, ASecondBattleFliesTheSameStartShipAfreshAndHandsOverOnce) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    w.FlyIn();
    w.host().Seconds(1);
    ASSERT_EQ(w.flow.firstWaves, 1);
    // Raises the power above its starting value of 1, so the check after the restart can tell a
    // reset from a value carried over.
    pm.OnUpgrade();
    pm.StartGame();  // the same start ship again
    EXPECT_TRUE(pm.CurrentShip()->node().activeSelf());
    EXPECT_EQ(pm.shoot->CurUpgrade(), 1);
    // Restarted in the middle of the fly-in: the interrupted fly-in hands nothing over.
    w.host().Seconds(0.5);
    pm.StartGame();
    // The first battle's shield was raised about 1.5 seconds ago and lasts 5, so it would still be
    // up if restarting did not take it down.
    EXPECT_FALSE(pm.shield->IsShield());
    w.FlyIn();
    w.host().Seconds(1);
    // Four battles were started but only two reached their hand-off; the one left during its
    // fly-in must not add to the count.
    EXPECT_EQ(w.flow.firstWaves, 2);  // the first battle and the last
}

TEST(PlayerMaster, HudHandOffOfAnEarlierBattleIsDropped) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    w.FlyIn();           // the HUD's entrance is under way
    pm.StartGame();      // a new battle before it has ended
    // One second is long enough for the old HUD entrance to finish but too short for the new
    // battle to reach its own hand-off, so a count above 0 could only come from the battle that
    // was left.
    w.host().Seconds(1);
    EXPECT_EQ(w.flow.firstWaves, 0);
}

// The life-cycle rows that a hit decides: where the ship goes, what it costs, what the level hears.
TEST(PlayerMaster, HitsFollowTheLifeCycleTable) {
    struct Case {
        const char* name;
        int lives;
        bool expectDead;
    };
    // The boundary lies between two lives and one: with two, a hit leaves 1 and the ship revives
    // by itself; with one, it leaves 0 and the revive dialog opens.
    const Case cases[] = {{"lives left", 3, false}, {"one life left", 2, false}, {"last life", 1, true}};
    for (const Case& c : cases) {
        PlayerMasterWorld w;
        PlayerMaster& pm = w.pm();
        w.flow.life = c.lives;
        w.FlyInUnshielded();
        pm.stat.SetScore(420);
        // The id 11 and parameter 4 are unusual on purpose, so finding them in the death record
        // below shows that the hit carried the hazard's own figures through to the level.
        eng::Node& hazard = w.Hazard(pm.Position(), 11, 4);
        w.Sweep();
        eng::Destroy(hazard);
        EXPECT_EQ(pm.stat.Life(), c.lives - 1) << c.name;
        EXPECT_EQ(w.In(pm.deadState), c.expectDead) << c.name;
        EXPECT_EQ(w.In(pm.reviveState), !c.expectDead) << c.name;
        EXPECT_FALSE(pm.shoot->canShoot);
        EXPECT_FALSE(pm.detect->isDetect);
        ASSERT_EQ(w.flow.deaths.size(), 1u) << c.name;
        EXPECT_EQ(w.flow.deaths[0].entityId, 11);
        EXPECT_EQ(w.flow.deaths[0].entityParam, 4);
        EXPECT_EQ(w.flow.deaths[0].source, DmgSource::EnemyProjectile);
        EXPECT_EQ(pm.LastestDmgInfor().entityId, 11);
        EXPECT_EQ(w.LiveBlasts(), 1) << c.name;
        EXPECT_EQ(DialogManager::ins().IsShowing(DialogIndex::REVIVE), c.expectDead) << c.name;
        if (c.expectDead) {
            EXPECT_FALSE(pm.CurrentShip()->node().activeSelf());
        } else {
            EXPECT_TRUE(pm.CurrentShip()->node().activeSelf());  // flying in again
            EXPECT_TRUE(pm.shield->IsShield());
            // The revive starts from the same point as the opening fly-in, but already behind a
            // shield, while the ship has yet to climb back into view.
            EXPECT_EQ(pm.Position(), (eng::Vec2{0, -10}));
        }
    }
}

TEST(PlayerMaster, TwoHazardsInOneSweepCostOneLife) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    w.FlyInUnshielded();
    // The hazards sit on either side of the ship so that one sweep meets both. The first hit takes
    // the ship out of play, and the second must then be ignored: 3 lives become 2, not 1.
    w.Hazard(pm.Position() + eng::Vec2{0.05f, 0});
    w.Hazard(pm.Position() - eng::Vec2{0.05f, 0});
    w.Sweep();
    EXPECT_EQ(pm.stat.Life(), 2);
    EXPECT_EQ(w.flow.deaths.size(), 1u);
}

TEST(PlayerMaster, AContactWithoutADamageRecordCountsAsAnUnnamedImpact) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    w.FlyInUnshielded();
    // A marker value: if the contact replaced the whole record instead of only its id, parameter
    // and source, the 9 would be lost.
    pm.lastestDmgInfor.dmg = 9;
    // A bare collider on layer 7 with no damage component, so the sweep finds a contact but
    // nothing that describes it.
    eng::Node& body = eng::Node::Create("body");
    body.setLayer(7);
    body.transform().SetPosition({pm.Position(), 0});
    body.AddComponent<eng::CircleCollider2D>().setRadius(0.1f);
    w.Sweep();
    ASSERT_EQ(w.flow.deaths.size(), 1u);
    EXPECT_EQ(w.flow.deaths[0].entityId, 0);
    EXPECT_EQ(w.flow.deaths[0].entityParam, 0);
    EXPECT_EQ(w.flow.deaths[0].source, DmgSource::EnemyImpact);
    EXPECT_EQ(pm.LastestDmgInfor().dmg, 9);  // the damage is not taken over
}

// Hits that must cost nothing: a shield, a detector that is off, the fly-out, a ship already down.
TEST(PlayerMaster, HitsAreIgnoredWhileShieldedUnswept_WonOrDead) {
    enum class When { Shielded, FlyingIn, AfterWin, WhileDead };
    const When cases[] = {When::Shielded, When::FlyingIn, When::AfterWin, When::WhileDead};
    for (When when : cases) {
        PlayerMasterWorld w;
        PlayerMaster& pm = w.pm();
        w.flow.life = 1;
        // The lives expected before the shots; the case of the dead ship lowers it to 0, because
        // its setup spends the only life.
        int livesBefore = 1;
        switch (when) {
            case When::Shielded: w.FlyIn(); break;
            case When::FlyingIn: pm.StartGame(); w.host().Frame(10); break;
            // The detector stays on while the win holds, so here the hit must be refused because
            // of the state and not because the sweep is off.
            case When::AfterWin: w.FlyInUnshielded(); pm.Win(false); break;
            case When::WhileDead:
                w.FlyInUnshielded();
                pm.OnDamage(nullptr);
                livesBefore = 0;
                break;
        }
        ASSERT_EQ(pm.stat.Life(), livesBefore);
        // Taken after the setup, since the dead ship's own death is already on the list; only new
        // deaths would count against the test.
        const size_t deaths = w.flow.deaths.size();
        DamageInfor shot{1, 5, 1, DmgSource::Boss};
        // Damage can arrive by two routes, this direct call and the sweep below, and both must be
        // refused in each case.
        pm.OnDamage(shot);  // an enemy shot calls it whatever the detector says
        w.Hazard(pm.Position());
        w.Sweep();
        EXPECT_EQ(pm.stat.Life(), livesBefore) << static_cast<int>(when);
        EXPECT_EQ(w.flow.deaths.size(), deaths) << static_cast<int>(when);
    }
}

TEST(PlayerMaster, ASweepCollectsPickupsWithinItsReachOnly) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    // The shield is left up here, which also shows that it stops hits but not the collecting of
    // pickups.
    w.FlyIn();
    Pickup* near = PickupPool::SpawnFrom(PickupPool::ins().gold, pm.Position() + eng::Vec2{0.3f, 0});
    Pickup* far = PickupPool::SpawnFrom(PickupPool::ins().gold, pm.Position() + eng::Vec2{1.5f, 0});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    w.Sweep();
    EXPECT_FALSE(near->node().activeSelf());
    EXPECT_TRUE(far->node().activeSelf());
    EXPECT_EQ(pm.stat.Bonus(), 1);
}

TEST(PlayerMaster, SweepRunsEveryTwentiethOfASecondOnly) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    w.FlyInUnshielded();
    // Lines the test up with a moment when the detector's timer has just restarted; from an
    // arbitrary point the next sweep could come after one frame and the frame counts below would
    // not hold.
    w.host().Until([&] { return pm.detect->detectCount == 0; }, 10);
    w.Hazard(pm.Position());
    w.host().Frame(2);  // 2/60 s < 0.05 s: no sweep yet
    EXPECT_EQ(pm.stat.Life(), 3);
    // The third frame brings the timer to 3/60 = 0.05 s, which is enough for the sweep to run and
    // the hazard to cost a life.
    w.host().Frame(1);
    EXPECT_EQ(pm.stat.Life(), 2);
}

TEST(PlayerMaster, ChangeShipPickupForTheShipInUseUpgradesIt) {
    PlayerMasterWorld w;
    PlayerMaster& pm = w.pm();
    GameGlobalParam::SetSTART_SHIP(2);
    w.FlyIn();
    const int before = pm.shoot->CurUpgrade();
    // Being offered the ship already in use changes no ship but raises the power by one, so the
    // pickup is not wasted.
    pm.OnChangeShip(2);
    EXPECT_EQ(pm.CurrentShipId(), 2);
    EXPECT_EQ(pm.shoot->CurUpgrade(), before + 1);
    pm.OnChangeShip(5);
    EXPECT_EQ(pm.CurrentShipId(), 5);
    EXPECT_TRUE(pm.shipDic[5]->node().activeSelf());
    EXPECT_FALSE(pm.shipDic[2]->node().activeSelf());
    // The animation system must follow the change, or it would go on driving the skeleton of the
    // ship that was just hidden.
    EXPECT_EQ(pm.animSys->skeAnim.get(), pm.shipDic[5]->skeAnim.get());
    pm.OnChangeShip(99);  // no such ship: the ship in use stays
    EXPECT_EQ(pm.CurrentShipId(), 5);
}

// The battle scene's camera measures the view the ship flies in and is kept inside: without it the
// fly-in starts and ends at the centre and steering is held to a unit square.
TEST(PlayerMaster, TheBattleScenesCameraMeasuresTheView) {
    // Uses a bare host instead of the shared player world, so the only camera here is the one
    // built from the scene file.
    eng::test::HostOptions o;
    o.assetRoot = ORBITWING_ASSET_ROOT;
    eng::test::Host host(o);
    std::ifstream file(std::string(ORBITWING_ASSET_ROOT) + "/Scenes/Game.scene.json");
    // With exceptions turned off, unreadable text gives a discarded value, which the next check
    // reports as a plain test failure instead of a throw.
    const eng::Json scene = eng::Json::parse(file, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    const eng::Json* camera = nullptr;
    for (const eng::Json& root : scene["roots"])
        if (root.value("name", "") == "Main Camera") camera = &root;
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(eng::ObjectBuilder::Build(*camera), nullptr);
    // Height 10 with the bottom at -5 means the view is centred on the origin, which the start
    // point of -10 in the fly-in test relies on.
    const PlayerMaster::ViewArea v = PlayerMaster::View();
    EXPECT_FLOAT_EQ(v.height, 10);
    EXPECT_GT(v.width, 5);
    EXPECT_FLOAT_EQ(v.bottom, -5);
}

}  // namespace
}  // namespace orbitwing
