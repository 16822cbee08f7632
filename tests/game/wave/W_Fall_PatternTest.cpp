// The pattern falling waves with and without their electric links, and the diagonal ones: the columns
// of the random pattern (in order, then shuffled groups of five), the rows of three of the fixed
// pattern every 1.5 s, the links between drops that vanish in the frame an end dies, and the entries
// and 45-degree crossings of the diagonal waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/DamageInfor.h"
#include "game/wave/W_Fall_Diagnosis_Left.h"
#include "game/wave/W_Fall_Diagnosis_Right.h"
#include "game/wave/W_Fall_Fixed_Pattern.h"
#include "game/wave/W_Fall_Random_Pattern.h"
#include "tests/game/wave/FallWorld.h"

namespace orbitwing {
namespace {

using test::FallWorld;

// Plays until `count` drops have happened, noting where each drop is right after its frame.
std::vector<eng::Vec3> DropsAt(FallWorld& world, size_t count) {
    std::vector<eng::Vec3> at;
    while (world.drops.size() < count && world.SinceStart() < 30) {
        world.host().Frame();
        for (size_t i = at.size(); i < world.drops.size(); ++i) at.push_back(world.drops[i].enemy->transform().position());
    }
    return at;
}

// The band's fraction of an x.
float Fraction(const W_Fall_Base& wave, float x) { return (x - wave.startX) / wave.lengthX; }

TEST(W_Fall_Random_Pattern, TheFirstFiveDropsGoLeftToRightThenEachFiveVisitTheColumnsShuffled) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random_Pattern>(WaveType::FALL_RANDOM_PATTERN);
    EXPECT_FALSE(wave.electric);
    EXPECT_FLOAT_EQ(wave.topPos.y, 5 + 2 + 2);  // two units above the other falling waves
    world.Start(wave);
    const std::vector<eng::Vec3> xs = DropsAt(world, 15);
    ASSERT_EQ(xs.size(), 15u);
    const float columns[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Fraction(wave, xs[static_cast<size_t>(i)].x), columns[i], 1e-5) << i;
    bool anyReordered = false;
    for (size_t group = 1; group < 3; ++group) {
        std::vector<float> seen;
        for (size_t k = 0; k < 5; ++k) seen.push_back(std::round(Fraction(wave, xs[group * 5 + k].x) * 4) / 4);
        std::vector<float> sorted = seen;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, std::vector<float>(std::begin(columns), std::end(columns))) << "group " << group;
        anyReordered = anyReordered || sorted != seen;
    }
    EXPECT_TRUE(anyReordered);  // two shuffles of five in a row both left to right: 1 in 14400
    EXPECT_TRUE(FallWorld::LiveLines(nullptr).empty());
}

// Each drop is linked to the one before; the linked ducks fall their height and 2 units further below
// the view; a line stays up every frame while both its ends live and is gone in the frame one dies.
TEST(W_Fall_Random_Pattern, WithElectricEachDropIsLinkedToThePreviousUntilAnEndDies) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random_Pattern>(WaveType::FALL_RANDOM_PATTERN, {W_Ext_Type::ELECTRIC});
    ASSERT_TRUE(wave.electric);
    EXPECT_EQ(wave.electric->pool.list().size(), 23u);
    world.Start(wave);
    DropsAt(world, 1);
    EXPECT_TRUE(FallWorld::LiveLines(wave.electric.get()).empty());  // nothing to link the first to
    EXPECT_FLOAT_EQ(world.drops[0].enemy->extraDownKill, 1 + 2);
    DropsAt(world, 4);
    std::vector<LineParExt*> lines = FallWorld::LiveLines(wave.electric.get());
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto link = std::find_if(lines.begin(), lines.end(), [&](LineParExt* l) {
            return l->a.get() == &world.drops[i].enemy->node() && l->b.get() == &world.drops[i + 1].enemy->node();
        });
        ASSERT_NE(link, lines.end()) << "drop " << i << " to " << i + 1;
        const eng::Vec3 mid = (world.drops[i].enemy->transform().position() + world.drops[i + 1].enemy->transform().position()) * 0.5f;
        EXPECT_NEAR((*link)->transform().position().x, mid.x, 0.05);
        EXPECT_NEAR((*link)->transform().position().y, mid.y, 0.1);
    }
    for (int f = 0; f < 20; ++f) {
        world.host().Frame();
        EXPECT_EQ(FallWorld::LiveLines(wave.electric.get()).size(), 3u) << f;  // no flicker
    }
    world.drops[1].enemy->OnDamage(DamageInfor{1000});  // the end of two lines
    world.host().Frame();
    lines = FallWorld::LiveLines(wave.electric.get());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->a.get(), &world.drops[2].enemy->node());
}

// An entry shot in the same frame as the drop that takes it again: its old line must not stretch from
// its old neighbour up to its new place.
TEST(W_Fall_Random_Pattern, AnEnemyDroppedAgainInTheFrameItDiedTakesNoOldLineAlong) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Random_Pattern>(WaveType::FALL_RANDOM_PATTERN, {W_Ext_Type::ELECTRIC}, 2);
    world.Start(wave);
    DropsAt(world, 2);
    ASSERT_EQ(FallWorld::LiveLines(wave.electric.get()).size(), 1u);
    NormalEnemyBase* first = world.drops[0].enemy;
    NormalEnemyBase* second = world.drops[1].enemy;
    second->OnDamage(DamageInfor{1000});
    wave.SpawnEnemy();  // within the frame: the second is the only free entry
    ASSERT_EQ(world.drops.size(), 3u);
    EXPECT_EQ(world.drops[2].enemy, second);
    world.host().Frame();
    for (LineParExt* line : FallWorld::LiveLines(wave.electric.get()))
        EXPECT_FALSE(line->a.get() == &first->node() && line->b.get() == &second->node());
}

TEST(W_Fall_Fixed_Pattern, WithoutElectricRowsOfThreeFallUnlinkedEveryOneAndAHalfSeconds) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Fixed_Pattern>(WaveType::FALL_FIXED_PATTERN);
    EXPECT_FALSE(wave.electric);
    EXPECT_FLOAT_EQ(wave.spawnRate, 1.5f);
    EXPECT_FLOAT_EQ(wave.topPos.y, 5 + 2 - 2);  // two units below the other falling waves
    world.Start(wave);
    const std::vector<eng::Vec3> xs = DropsAt(world, 30);
    ASSERT_EQ(xs.size(), 30u);  // ten rows in 15 s, each entry of the pool once
    for (size_t i = 0; i < 30; ++i) {
        const size_t row = i / 3;
        EXPECT_NEAR(world.drops[i].at - world.startedAt, 1.5 * static_cast<double>(row + 1), 0.02 * static_cast<double>(row + 1)) << i;
        EXPECT_NEAR(Fraction(wave, xs[i].x), 0.5f * static_cast<float>(i % 3), 1e-5) << i;
        EXPECT_EQ(world.drops[i].enemy, wave.enemies[i].get());
    }
    world.host().Seconds(0.5);
    EXPECT_FALSE(wave.isSpawn);
    EXPECT_EQ(world.drops.size(), 30u);
}

TEST(W_Fall_Fixed_Pattern, WithElectricEachRowIsAWallOfTwoLinesUntilOneOfItsEnemiesDies) {
    FallWorld world;
    auto& wave = world.Make<W_Fall_Fixed_Pattern>(WaveType::FALL_FIXED_PATTERN, {W_Ext_Type::ELECTRIC});
    ASSERT_TRUE(wave.electric);
    world.Start(wave);
    DropsAt(world, 6);
    std::vector<LineParExt*> lines = FallWorld::LiveLines(wave.electric.get());
    ASSERT_EQ(lines.size(), 4u);
    for (size_t row = 0; row < 2; ++row)
        for (size_t k = 0; k < 2; ++k) {
            eng::Node* a = &world.drops[row * 3 + k].enemy->node();
            eng::Node* b = &world.drops[row * 3 + k + 1].enemy->node();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](LineParExt* l) { return l->a.get() == a && l->b.get() == b; }))
                << "row " << row << " pair " << k;
        }
    world.drops[1].enemy->OnDamage(DamageInfor{1000});  // the first row's centre
    world.host().Frame();
    lines = FallWorld::LiveLines(wave.electric.get());
    ASSERT_EQ(lines.size(), 2u);
    for (LineParExt* l : lines) EXPECT_TRUE(l->a.get() == &world.drops[3].enemy->node() || l->a.get() == &world.drops[4].enemy->node());
}

struct DiagonalCase {
    WaveType type;
    float entryX;  // a quarter screen beyond the side
    float dx;      // sideways per unit fallen
};

TEST(W_Fall_Diagnosis, DropsEnterBeyondTheirSideWithinTheHeightBandAndCrossAt45Degrees) {
    const DiagonalCase cases[] = {
        {WaveType::FALL_DIAGNOSIS_LEFT, -2.8125f - 5.625f / 4, 1},
        {WaveType::FALL_DIAGNOSIS_RIGHT, 2.8125f + 5.625f / 4, -1},
    };
    for (const DiagonalCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        FallWorld world;
        auto& wave = world.Make<W_Fall_Diagnosis_Left>(c.type);
        EXPECT_FLOAT_EQ(wave.startPos.x, c.entryX);
        EXPECT_FLOAT_EQ(wave.endPos.x, c.entryX);
        EXPECT_FLOAT_EQ(wave.startPos.y, 5 + 2.5f);
        EXPECT_FLOAT_EQ(wave.endPos.y, 0 - 2);
        world.Start(wave);
        const std::vector<eng::Vec3> at = DropsAt(world, 8);
        ASSERT_EQ(at.size(), 8u);
        for (const eng::Vec3& p : at) {
            const float step = 2.5f * 0.7072f / 60 + 1e-4f;  // one frame of the slant
            EXPECT_NEAR(p.x, c.entryX, step);
            EXPECT_GE(p.y, -2.0f - step);
            EXPECT_LE(p.y, 7.5f);
        }
        NormalEnemyBase& last = *world.drops.back().enemy;
        const eng::Vec3 from = last.transform().position();
        world.host().Seconds(1);
        const eng::Vec3 to = last.transform().position();
        EXPECT_NEAR(to.y - from.y, -2.5 * std::sqrt(0.5), 0.05);  // ducks: 2.5 units/s along the slant
        EXPECT_NEAR(to.x - from.x, c.dx * (from.y - to.y), 1e-3);
    }
}

}  // namespace
}  // namespace orbitwing
