#pragma once
// A battle field for the spin formations: the game's tables and duck templates (enemy 1 is the plain
// duck), the battle camera (10 units high, 5.625 across, centred on the origin), the player with its
// aiming marker at (0, -3), and a level manager that sets up, spawns and starts a wave the way a level
// mode does. Helpers make a wave of n ducks that drop into a grid and read the formation back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Node.h"
#include "game/core/DamageInfor.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/player/PlayerDumo.h"
#include "game/wave/W_MoveTo.h"
#include "game/wave/Wave.h"
#include "tests/game/enemy/EnemyWorld.h"
#include "tests/game/wave/WaveDriver.h"

namespace orbitwing::test {

class SpinWorld {
public:
    SpinWorld() {
        marker = &enemies.player->node().AddComponent<PlayerDumo>();
    }

    eng::test::Host& host() { return enemies.field.host(); }
    double frameTime() { return host().frameTime(); }

    // n plain ducks dropping straight into rows of seven slots (y 3.4, 2.6, 1.8, ...), arrived by 1.2 s;
    // the formation takes over at 1.5 s.
    static Wave_Data Ducks(WaveType type, int n, eng::Vec2 shift = {}) {
        Wave_Data d;
        d.name = "spin_test";
        d.type = type;
        d.finishFollowTime = 1.5f;
        for (int i = 0; i < n; ++i) {
            const int inRow = std::min(7, n - (i / 7) * 7);
            const eng::Vec2 slot{(static_cast<float>(i % 7) - static_cast<float>(inRow - 1) / 2) * 0.7f + shift.x,
                                 3.4f - 0.8f * static_cast<float>(i / 7) + shift.y};
            d.paths.push_back({i + 1, {slot.x, 6.5f}, slot, {}, MP_Path_Type::LINEAR});
            d.followers.push_back({1, 6, false, {i + 1}, {0}});
        }
        return d;
    }

    // Builds the wave under the level manager, sets it up, spawns it and starts it.
    template <class W>
    W& Start(const Wave_Data& data) {
        Wave* built = Wave::Build(data, &waves_.level());
        EXPECT_NE(built, nullptr);
        waves_.SetUpAndSpawn(host(), *built);
        built->StartWave();
        W* wave = dynamic_cast<W*>(built);
        EXPECT_NE(wave, nullptr);
        return *wave;
    }

    // Frames until pred holds (at most `seconds`); false if it never did.
    bool Until(const std::function<bool()>& pred, double seconds = 30) {
        return host().Until(pred, static_cast<int>(seconds / frameTime()) + 1);
    }

    void MovePlayer(eng::Vec2 p) { enemies.player->transform().SetPosition({p, 0}); }

    static NormalEnemyBase& Enemy(W_MoveTo& wave, size_t i) {
        return *dynamic_cast<NormalEnemyBase*>(wave.enemies[i].get());
    }
    static void Kill(EnemyBase& e) { e.OnDamage(DamageInfor{1000000}); }
    static eng::Vec2 Pos(const EnemyBase& e) { return e.transform().position().xy(); }

    // The live enemies within `radius` (+-tol) of `centre`.
    static std::vector<eng::Vec2> OnCircle(W_MoveTo& wave, eng::Vec2 centre, float radius, float tol = 0.001f) {
        std::vector<eng::Vec2> out;
        for (const eng::Ref<EnemyBase>& e : wave.enemies)
            if (e && !e->isDeath && std::abs(eng::Vec2::Distance(Pos(*e), centre) - radius) < tol) out.push_back(Pos(*e));
        return out;
    }
    // The angles between neighbours around `centre`, in degrees, smallest first.
    static std::vector<float> Gaps(const std::vector<eng::Vec2>& points, eng::Vec2 centre) {
        std::vector<float> angles;
        for (eng::Vec2 p : points) angles.push_back(std::atan2(p.y - centre.y, p.x - centre.x) * eng::kRad2Deg);
        std::sort(angles.begin(), angles.end());
        std::vector<float> gaps;
        for (size_t i = 0; i < angles.size(); ++i)
            gaps.push_back(i + 1 < angles.size() ? angles[i + 1] - angles[i] : angles.front() + 360 - angles.back());
        std::sort(gaps.begin(), gaps.end());
        return gaps;
    }
    // The gaps of k places spaced `step` degrees from straight up: k - 1 steps and the rest of the circle.
    static std::vector<float> Expected(int k, float step) {
        std::vector<float> gaps(static_cast<size_t>(std::max(k - 1, 0)), step);
        if (k > 0) gaps.push_back(360 - step * static_cast<float>(k - 1));
        std::sort(gaps.begin(), gaps.end());
        return gaps;
    }

    EnemyWorld enemies;
    PlayerDumo* marker = nullptr;

private:
    WaveDriver waves_;  // after the world it builds in
};

// Gap lists equal within tol degrees.
inline ::testing::AssertionResult SameGaps(const std::vector<float>& got, const std::vector<float>& want,
                                           float tol = 0.01f) {
    bool same = got.size() == want.size();
    for (size_t i = 0; same && i < got.size(); ++i) same = std::abs(got[i] - want[i]) <= tol;
    if (same) return ::testing::AssertionSuccess();
    auto text = [](const std::vector<float>& v) {
        ::testing::Message m;
        for (float f : v) m << f << " ";
        return m.GetString();
    };
    return ::testing::AssertionFailure() << "gaps " << text(got) << "want " << text(want);
}

}  // namespace orbitwing::test
