// Content: every enemy a wave file names has a template that makes a normal enemy of the right kind,
// and every egg hatches an enemy that exists and is not an egg.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/enemy/EnemyAsteroid.h"
#include "game/enemy/EnemyDuckBase.h"
#include "game/enemy/EnemyDuckSpecial.h"
#include "game/enemy/EnemyEgg.h"
#include "game/enemy/EnemySaw.h"
#include "tests/game/enemy/EnemyWorld.h"

namespace orbitwing {
namespace {

TEST(EnemyTemplates, EveryEnemyAWaveNamesHasATemplateThatMakesIt) {
    test::EnemyWorld world;
    ConfigManager& config = ConfigManager::ins();
    std::set<int> named;
    for (const WaveCfR& w : config.wave.GetAllRecord()) {
        std::string error;
        std::optional<Wave_Data> data = Wave_Data::Load(w.TemplateName(), error);
        ASSERT_TRUE(data.has_value()) << error;
        for (const MP_Follower_Data& f : data->followers) named.insert(f.enemyId);
        if (data->type != WaveType::BOSS && data->followers.empty()) named.insert(data->bossId);
    }
    ASSERT_FALSE(named.empty());
    for (int id : named) {
        SCOPED_TRACE(id);
        const EnemyCfR* record = config.enemy.Get(id);
        ASSERT_NE(record, nullptr);
        eng::Node* made = eng::Instantiate(record->Template());
        ASSERT_NE(made, nullptr) << record->Template();
        NormalEnemyBase* enemy = made->GetComponent<NormalEnemyBase>();
        ASSERT_NE(enemy, nullptr) << record->Template();
        EXPECT_NE(made->GetComponent<Follower>(), nullptr);
        EXPECT_NE(made->GetComponent<DmgInforMono>(), nullptr);
        EXPECT_EQ(made->layer(), 7);
        if (record->TemplateName() == "asteroid") {
            EXPECT_NE(dynamic_cast<EnemyAsteroid*>(enemy), nullptr);
        }
        if (record->TemplateName() == "saw") {
            EXPECT_NE(dynamic_cast<EnemySaw*>(enemy), nullptr);
        }
        if (record->TemplateName() == "duck_special") {
            EXPECT_NE(dynamic_cast<EnemyDuckSpecial*>(enemy), nullptr);
        }
        if (record->SpawnId() != 0) {
            ASSERT_NE(dynamic_cast<EnemyEgg*>(enemy), nullptr);
            const EnemyCfR* hatchling = config.enemy.Get(record->SpawnId());
            ASSERT_NE(hatchling, nullptr);
            EXPECT_NE(hatchling->TemplateName(), "egg");
        }
        enemy->SetEnemyConfig(*record);
        enemy->SpawnNothing();
        world.Frames(1);
        EXPECT_FALSE(enemy->IsDeath());
        // A saw that appears without a path waits in its spawn state for its wave.
        EXPECT_EQ(enemy->currentState, record->TemplateName() == "saw" ? enemy->spawnState : enemy->idleState);
        eng::Destroy(*made);
    }
}

}  // namespace
}  // namespace orbitwing
