#pragma once
// A battle field for the falling waves: the enemy field (shipped tables and templates, the player, the
// pickup pools and death effects) plus a level manager that sets a falling wave up and spawns it as a
// level mode does. Every drop is recorded in order with the time it happened.
#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "game/core/GameGlobalEvent.h"
#include "game/wave/W_Ext_Electric.h"
#include "game/wave/W_Fall_Base.h"
#include "tests/game/enemy/EnemyWorld.h"
#include "tests/game/wave/WaveDriver.h"

namespace orbitwing::test {

class FallWorld {
public:
    static constexpr int kFallingDuck = 17;  // the table's falling duck

    // One drop: the enemy and the time it was revived.
    struct DropRecord {
        NormalEnemyBase* enemy;
        double at;
    };

    FallWorld() {
        GameGlobalEvent::onEnemiesSpawn.Subscribe(waves_.level(), [this](EnemyBase* e) {
            if (auto* normal = dynamic_cast<NormalEnemyBase*>(e)) drops.push_back({normal, eng::Time::time()});
        });
    }

    // A falling wave of `type` dropping the falling duck, set up with `poolCapacity` and spawned.
    template <class T>
    T& Make(WaveType type, std::vector<W_Ext_Type> exts = {}, int poolCapacity = 30) {
        Wave_Data d;
        d.name = "fall_test";
        d.type = type;
        d.bossId = kFallingDuck;
        d.exts = std::move(exts);
        T* wave = dynamic_cast<T*>(Wave::Build(d, &waves_.level()));
        EXPECT_NE(wave, nullptr);
        wave->poolCapacity = poolCapacity;
        waves_.SetUpAndSpawn(field().host(), *wave);
        drops.clear();
        return *wave;
    }
    // Starts the wave and keeps the time it started.
    void Start(Wave& wave) {
        wave.StartWave();
        startedAt = eng::Time::time();
    }
    double SinceStart() const { return eng::Time::time() - startedAt; }

    // The wave's live links.
    static std::vector<LineParExt*> LiveLines(W_Ext_Electric* electric) {
        std::vector<LineParExt*> out;
        if (electric == nullptr) return out;
        for (const eng::Ref<LineParExt>& line : electric->pool.list())
            if (line && line->node().activeInHierarchy()) out.push_back(line.get());
        return out;
    }
    // Pooled enemies in play (dropped and not dead).
    static int InPlay(const W_Fall_Base& wave) {
        int n = 0;
        for (const eng::Ref<NormalEnemyBase>& e : wave.enemies) n += e && !e->isDeath ? 1 : 0;
        return n;
    }

    BattleTestWorld& field() { return enemies.field; }
    eng::test::Host& host() { return enemies.field.host(); }

    EnemyWorld enemies;
    std::vector<DropRecord> drops;
    double startedAt = 0;

private:
    WaveDriver waves_;  // after the world it builds in
};

}  // namespace orbitwing::test
