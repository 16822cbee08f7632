#pragma once
// A battle field for the formation waves: the game's tables and real duck templates (EnemyWorld), the
// player's marker on the player object at (0, -3), and a level manager that sets up, spawns and starts
// a wave the way a level mode does. The waves come from data: a row of ducks dropping into their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/time/Time.h"
#include "game/enemy/EnemyDuckBase_Idle.h"
#include "game/player/PlayerDumo.h"
#include "game/wave/W_ClearOut.h"
#include "tests/game/enemy/EnemyWorld.h"
#include "tests/game/wave/WaveDriver.h"

namespace orbitwing::test {

class FormationWorld {
public:
    explicit FormationWorld(uint64_t seed = 7) : battle(seed) {
        battle.player->node().AddComponent<PlayerDumo>();
        EnemyDuckBase_Idle::rofCountIndex = 0;  // shared by all ducks: every world's ducks fire alike
    }

    // n ducks of enemy 1 dropping straight into a row of slots at y 3 (x from -2 to 2), all in place
    // well before the formation takes over at finishFollowTime.
    static Wave_Data Row(WaveType type, int n, float finishFollowTime = 1) {
        Wave_Data d;
        d.type = type;
        d.finishFollowTime = finishFollowTime;
        for (int i = 0; i < n; ++i) {
            const float x = n > 1 ? -2.0f + 4.0f * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            d.paths.push_back({i + 1, {x, 6.5f}, {x, 3}, {}, MP_Path_Type::LINEAR});
            d.followers.push_back({1, 6, false, {i + 1}, {0}});
        }
        d.name = "formation_test";
        return d;
    }

    // Builds, sets up, spawns and starts the wave; stops on the frame its sway begins.
    template <class W>
    W& PlayUntilSway(const Wave_Data& data) {
        W* wave = dynamic_cast<W*>(Wave::Build(data, &waves_.level()));
        EXPECT_NE(wave, nullptr) << "the kind has not joined the wave factory";
        waves_.SetUpAndSpawn(host(), *wave);
        wave->StartWave();
        EXPECT_TRUE(host().Until([&] { return wave->moveAround; }, 10000)) << "the sway never began";
        return *wave;
    }

    // Frames until pred holds (at most `limit` seconds); the seconds they took.
    double SecondsUntil(const std::function<bool()>& pred, double limit = 30) {
        const double begin = eng::Time::time();
        const int frames = static_cast<int>(limit / host().frameTime()) + 1;
        EXPECT_TRUE(host().Until(pred, frames)) << "not within " << limit << " s";
        return eng::Time::time() - begin;
    }

    eng::test::Host& host() { return battle.field.host(); }
    eng::Node& player() { return battle.player->node(); }

    EnemyWorld battle;

private:
    WaveDriver waves_;  // after the world it builds in
};

// The wave's normal enemies in spawn order.
inline std::vector<NormalEnemyBase*> Enemies(W_MoveTo& wave) {
    std::vector<NormalEnemyBase*> out;
    for (const eng::Ref<EnemyBase>& e : wave.enemies) out.push_back(dynamic_cast<NormalEnemyBase*>(e.get()));
    return out;
}

// The indices (spawn order) of the enemies flying in their control state now.
inline std::vector<int> InSortie(W_MoveTo& wave) {
    std::vector<int> out;
    const std::vector<NormalEnemyBase*> all = Enemies(wave);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] && !all[i]->isDeath && all[i]->controlled && all[i]->currentState == all[i]->controlled.get())
            out.push_back(static_cast<int>(i));
    return out;
}

// Watches every enemy of a wave frame by frame and keeps the largest step an enemy made in a frame in
// which it left or rejoined its formation.
class JumpWatch {
public:
    explicit JumpWatch(W_MoveTo& wave) : wave_(wave) { Look(); }
    // Call once after each frame.
    void Look() {
        for (NormalEnemyBase* e : Enemies(wave_)) {
            if (!e || e->isDeath) continue;
            const eng::Transform* parent = e->transform().parent();
            const eng::Vec3 at = e->transform().position();
            auto it = last_.find(e);
            if (it != last_.end() && it->second.parent != parent) {
                ++changes;
                largestStep = std::max(largestStep, (at - it->second.at).Length());
            }
            last_[e] = {parent, at};
        }
    }
    int changes = 0;          // frames in which an enemy left or rejoined
    float largestStep = 0;    // world units moved in such a frame

private:
    struct Seen {
        const eng::Transform* parent;
        eng::Vec3 at;
    };
    W_MoveTo& wave_;
    std::map<const NormalEnemyBase*, Seen> last_;
};

}  // namespace orbitwing::test
