#pragma once
// A tumbling rock of the falling waves. Each appearance shows one of its rock sprites with that sprite's
// own outline as its polygon collider; each fall gives it a random size, and hit points and fall speed
// from the size (big rocks are tougher and slower). Its death keeps the explosion its template gives
// (by default none), whatever its record says.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemy/EnemyAsteroid_Idle.h"
#include "game/enemy/EnemyAsteroid_Spawn.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/enemy/NormalEnemyDead.h"

namespace orbitwing {

class EnemyAsteroid : public NormalEnemyBase {
public:
    // One rock sprite's collider outline, split once and shared by every asteroid that shows it.
    struct ColPath {
        std::string sprite;
        std::shared_ptr<const eng::PolygonShape> outline;
    };

    std::vector<std::string> asteroid;    // rock sprite names; one is picked at each appearance
    static inline std::vector<ColPath> colPaths;  // every rock's outline, made on first use
    EnemyAsteroid_Spawn spawn;
    EnemyAsteroid_Idle idle;
    NormalEnemyDead dead;
    eng::Ref<eng::SpriteRenderer> sr;     // the rock
    eng::Ref<eng::PolygonCollider2D> col;
    float minScale = 0.5f;
    float maxScale = 1;
    float minSpeed = 1.5f;                // fall speed of the biggest rock, units per second
    float maxSpeed = 4.5f;                // fall speed a rock of no size would have
    int shownIndex = -1;                  // which of `asteroid` it shows; -1 before its first appearance
    std::vector<std::shared_ptr<const eng::Sprite>> rocks;  // the sprites of `asteroid`, drawn at set-up

    // The base fall, then a random size, the hit points and fall speed of that size (downSpeed unused).
    void Fall(float downSpeed, eng::Vec3 dir) override;
    // Shows rock i with its outline (appearance); an index outside the list changes nothing.
    void ShowRock(int i);
    // The shared outline of a rock sprite, made from its art on first use; none when the art has none.
    static std::shared_ptr<const eng::PolygonShape> ColPathOf(std::string_view sprite);

    void Reflect(eng::Reflector& r) override;

protected:
    void ExtraSetup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) override;
    void OnSetEnemyConfig() override { ExtraSetup(nullptr, nullptr, nullptr); }

private:
    int32_t configuredHp = 1;  // hit points after the table's and the level's scaling, before the size
};

}  // namespace orbitwing
