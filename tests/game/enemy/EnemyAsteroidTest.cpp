// Asteroids from their real template: hit points and fall speed from the size each drop gives, the
// collider outline that always matches the rock shown, the tumble, and a death without an explosion.
#include "game/enemy/EnemyAsteroid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/SpriteLibrary.h"
#include "tests/game/enemy/EnemyWorld.h"

namespace orbitwing {
namespace {

using test::EnemyWorld;

constexpr int kAsteroid = 14;  // 80 hit points in the shipped table
const eng::Vec3 kDown{0, -1, 0};

// Drops a rock of exactly size s.
void FallAt(EnemyAsteroid& rock, float s) {
    rock.minScale = rock.maxScale = s;
    rock.Fall(2, kDown);
}

struct RockHpCase {
    float levelScale;  // 0.125 turns the table's 80 into 10
    float size;
    int32_t hp;
};

TEST(EnemyAsteroid, HitPointsFollowTheSizeRoundedUpWithoutFloatNoise) {
    const RockHpCase cases[] = {
        {0.125f, 0.5f, 5}, {0.125f, 0.75f, 8}, {0.125f, 0.7f, 7}, {0.125f, 1, 10}, {1, 0.55f, 44}, {1, 1, 80},
    };
    for (const RockHpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelScale << " x 80 at size " << c.size);
        EnemyWorld world;
        world.flow.levelHp = c.levelScale;
        auto& rock = world.Spawned<EnemyAsteroid>(kAsteroid);
        FallAt(rock, c.size);
        EXPECT_EQ(rock.hp, c.hp);
        EXPECT_EQ(rock.MaxDamageReceive(), c.hp);
        EXPECT_FLOAT_EQ(rock.transform().localScale().x, c.size);
        EXPECT_FLOAT_EQ(rock.transform().localScale().y, c.size);
        // Dropped again (the falling waves reuse their rocks) it is sized from its table value, not its last.
        rock.SpawnNothing();
        FallAt(rock, c.size);
        EXPECT_EQ(rock.hp, c.hp);
    }
}

TEST(EnemyAsteroid, FallsFasterTheSmallerItIsWhateverSpeedItIsAsked) {
    EnemyWorld world;
    auto& rock = world.Spawned<EnemyAsteroid>(kAsteroid, {1, 3});
    // Sizes drawn between the template's bounds (0.5 to 1): 1.5 units/s at full size, 3 at half size.
    float smallest = 1, largest = 0;
    for (int i = 0; i < 400; ++i) {
        rock.Fall(i % 2 ? 0.5f : 8.0f, kDown);
        const float s = rock.transform().localScale().x;
        ASSERT_GE(s, 0.5f);
        ASSERT_LE(s, 1);
        EXPECT_NEAR(rock.fallSpeed, 4.5f - 3 * s, 1e-5f);
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_LT(smallest, 0.51f);
    EXPECT_GT(largest, 0.99f);
    // It moves at that speed, straight down.
    rock.Fall(2, kDown);
    const float speed = rock.fallSpeed;
    world.Seconds(1);
    EXPECT_NEAR(rock.transform().position().y, 3 - speed, speed / 30);
    EXPECT_FLOAT_EQ(rock.transform().position().x, 1);
}

TEST(EnemyAsteroid, TheColliderAlwaysHasTheOutlineOfTheRockShown) {
    EnemyWorld world;
    auto& first = world.Spawned<EnemyAsteroid>(kAsteroid);
    auto& second = world.Spawned<EnemyAsteroid>(kAsteroid, {1, 2});
    ASSERT_EQ(first.asteroid.size(), 4u);
    ASSERT_TRUE(first.sr);
    ASSERT_TRUE(first.col);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        for (EnemyAsteroid* rock : {&first, &second}) {
            rock->SpawnNothing();
            world.Frames(1);
            ASSERT_GE(rock->shownIndex, 0);
            seen.insert(rock->shownIndex);
            ASSERT_TRUE(rock->sr->sprite);
            const std::string& shown = rock->sr->sprite->name;
            EXPECT_EQ(shown, rock->asteroid[static_cast<size_t>(rock->shownIndex)]);
            // The collider's outline is the one traced from the art of the sprite on screen.
            const eng::SpriteArt* art = eng::SpriteLibrary::Current().catalogue().Get(shown);
            ASSERT_NE(art, nullptr);
            ASSERT_FALSE(art->outline.empty());
            ASSERT_TRUE(rock->col->outline());
            ASSERT_EQ(rock->col->pathCount(), 1);
            const std::span<const eng::Vec2> path = rock->col->path(0);
            ASSERT_EQ(path.size(), art->outline.front().size()) << shown;
            EXPECT_TRUE(std::equal(path.begin(), path.end(), art->outline.front().begin())) << shown;
            EXPECT_EQ(rock->col->outline(), EnemyAsteroid::ColPathOf(shown));  // shared, made once
        }
    }
    EXPECT_EQ(seen.size(), 4u);  // every rock comes up
}

TEST(EnemyAsteroid, TumblesAtARandomSpeedPerSizeEitherWayRound) {
    EnemyWorld world;
    int clockwise = 0;
    for (int i = 0; i < 16; ++i) {
        auto& rock = world.Spawned<EnemyAsteroid>(kAsteroid, {-2.0f + 0.25f * static_cast<float>(i), 2});
        FallAt(rock, 0.5f + 0.03f * static_cast<float>(i));
        world.Frames(1);
        const float s = rock.transform().localScale().x;
        EXPECT_GE(rock.idle.rotateSpeed, 10 * s);
        EXPECT_LE(rock.idle.rotateSpeed, 20 * s);
        const float before = rock.transform().rotationZ();
        world.Seconds(0.5);
        float turned = rock.transform().rotationZ() - before;
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        EXPECT_NEAR(turned, rock.idle.dir * rock.idle.rotateSpeed * 0.5f, 0.5f);
        clockwise += rock.idle.dir == -1 ? 1 : 0;
        rock.isFall = false;
    }
    EXPECT_GT(clockwise, 0);
    EXPECT_LT(clockwise, 16);
}

TEST(EnemyAsteroid, DiesWithoutAnExplosionWhateverItsRecordSays) {
    EnemyWorld world;
    // The same rock recorded with the circle of seven shots: the template's choice (none) holds.
    ASSERT_TRUE(ConfigManager::ins().enemy.CreateBinaryFile(
        "id,hp,template,skin,explodeType,shootCount,isChase,spawnId\n14,10,asteroid,,4,0,0,0\n"));
    auto& rock = world.Spawned<EnemyAsteroid>(kAsteroid);
    EXPECT_EQ(rock.dead.explodeType, NormalEnemy_ExplodeType::NONE);
    const int scoreBefore = world.player->stat.Score();
    DamageInfor hit;
    hit.dmg = 100;
    rock.OnDamage(hit);
    world.Frames(2);
    EXPECT_TRUE(rock.IsDeath());
    EXPECT_FALSE(rock.node().activeSelf());
    EXPECT_EQ(world.LiveEnemyBullets(), 0);
    EXPECT_EQ(world.player->stat.Score(), scoreBefore + NormalEnemyDead::kScorePerKill);
}

}  // namespace
}  // namespace orbitwing
