#pragma once
// The bullet records of the boss attacks: all hit only the player's layer, fly straight and carry a
// boss-attack damage record naming the boss and the attack.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "game/player/AutoDespawnType.h"
#include "game/player/BulletParam.h"

namespace orbitwing {

struct BossBullet {
    static constexpr int kPlayerLayer = 6;

    // How one record looks, flies and hits.
    struct Kind {
        eng::Vec2 scale;
        eng::Vec2 offset;
        float speed = 0;
        float radius = 0;  // the hit circle
        AutoDespawnType despawn = AutoDespawnType::OUT;
        float lifeTime = 0;  // for TIME
    };

    // A new record with the sprite of that name (none when the library has no such sprite).
    static std::shared_ptr<BulletParam> Make(const std::string& sprite, const Kind& kind, int entityId, int entityParam);
    // The two looks the bosses share: a fat orb (0.5, -0.5) and a needle (0.2, -0.5).
    static Kind Orb(float speed, eng::Vec2 offset = {0, 0.25f}) { return {{0.5f, -0.5f}, offset, speed, 0.15f}; }
    static Kind Needle(float speed) { return {{0.2f, -0.5f}, {0, 0.6f}, speed, 0.135f}; }
};

}  // namespace orbitwing
