#pragma once
// What the spin formations share: the random order they deal their enemies out in, the spacing of a
// circle of k enemies, the ring of offsets itself, and the few readings of the battle they steer by (the
// view's size, the player's position, a step toward a point).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "game/core/GameConstant.h"

namespace orbitwing {

class EnemyBase;
class NormalEnemyBase;

struct SpinFormation {
    static constexpr float kZeroGuard = 0.00001f;  // a vector shorter than this has no direction

    // The items ordered by one random integer drawn from the gameplay stream for each, in list order;
    // equal draws keep list order, so a seeded battle deals its enemies out the same way every run.
    template <class T>
    static std::vector<T*> RandomOrder(const std::vector<T*>& items) {
        std::vector<std::pair<int32_t, T*>> keyed;
        keyed.reserve(items.size());
        for (T* item : items)
            keyed.emplace_back(GameConstant::rnd.Range(0, std::numeric_limits<int32_t>::max()), item);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(keyed.size());
        for (const auto& k : keyed) out.push_back(k.second);
        return out;
    }

    // The enemies of the list a formation can steer now: alive normal enemies holding a control state.
    static std::vector<NormalEnemyBase*> Steerable(const std::vector<eng::Ref<EnemyBase>>& enemies);

    // 360 / count in whole degrees (7 enemies: 51); 0 for an empty circle.
    static int WholeStep(int count) { return count > 0 ? 360 / count : 0; }
    // 360 / count in degrees (7 enemies: 51.43); 0 for an empty circle.
    static float RealStep(int count) { return count > 0 ? 360.0f / static_cast<float>(count) : 0.0f; }
    // `count` offsets of length `radius`, the first straight up, each next one turned by `step` degrees
    // counter-clockwise from the one before.
    static void Ring(int count, float radius, float step, std::vector<eng::Vec2>& out);

    // The unit vector along v; zero when v is shorter than the guard.
    static eng::Vec2 UnitOrZero(eng::Vec2 v);
    // from moved straight toward `to` by at most maxStep, never past it.
    static eng::Vec2 MoveToward(eng::Vec2 from, eng::Vec2 to, float maxStep);
    // Where the player's marker is; false (out untouched) when the battle has no player.
    static bool PlayerPosition(eng::Vec2& out);
    // The battle camera's visible size in world units (the authored 5.625 x 10 without a camera).
    static float ViewWidth();
    static float ViewHeight();
};

}  // namespace orbitwing
