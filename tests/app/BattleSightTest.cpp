// The autopilot's eyes on a real formation, driven frame by frame: a lunger climbing to its band is
// seen with the way its lunge will take, through where the ship is to beyond it; under way, with the
// way to where it aimed; back in its slot, with none.
#include "app/autopilot/BattleSight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/player/PlayerMaster.h"
#include "game/player/PlayerMovement.h"
#include "game/wave/Enemy_Controled_Pingpong.h"
#include "game/wave/W_Attack_Pingpong.h"
#include "tests/game/wave/FormationWorld.h"

namespace orbitwing {
namespace {

using LungeStage = Enemy_Controled_PingPong_Stage;

// The snapshot's enemy nearest `at`, or none.
const SightPoint* SeenAt(const BattleSnapshot& snap, eng::Vec2 at) {
    const SightPoint* best = nullptr;
    for (const SightPoint& e : snap.enemies)
        if (best == nullptr || eng::Vec2::Distance(e.pos, at) < eng::Vec2::Distance(best->pos, at)) best = &e;
    return best != nullptr && eng::Vec2::Distance(best->pos, at) < 0.5f ? best : nullptr;
}

// The distance from `p` to the segment a..b.
float ToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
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
    const SightPoint* seen = SeenAt(climbing, lunger.transform().position().xy());
    ASSERT_NE(seen, nullptr);
    ASSERT_NE(seen->strikeFrom, seen->strikeTo);
    EXPECT_NEAR(eng::Vec2::Distance(seen->strikeFrom, lunge.startGotoPos.xy()), 0, 0.5f);
    EXPECT_LT(ToSegment(climbing.ship, seen->strikeFrom, seen->strikeTo), 0.01f) << "through the ship";
    EXPECT_NEAR(eng::Vec2::Distance(seen->strikeTo, climbing.ship), Enemy_Controled_Pingpong::overDistance, 0.01f);

    world.SecondsUntil([&] { return lunge.stage == LungeStage::ATTACK; });
    world.host().Frame(5);
    const BattleSnapshot& lunging = sight.Look(static_cast<float>(world.host().frameTime()));
    seen = SeenAt(lunging, lunger.transform().position().xy());
    ASSERT_NE(seen, nullptr);
    EXPECT_NEAR(eng::Vec2::Distance(seen->strikeTo, lunge.attackPoint.xy()), 0, 0.5f);
}

}  // namespace
}  // namespace orbitwing
