#pragma once
// The battle's shared pools, kept across battles and emptied on every menu entry: the player's bullets,
// the enemies' bullets and the effect items that impacts and deaths borrow. The templates and sizes come
// from the component's fields; each pool lives under its own child unless a parent is given.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/particles/ParticleSystem.h"

#include "engine/object/Ref.h"
#include "game/core/IResetable.h"
#include "game/core/SingletonMono.h"
#include "game/core/TK_Local_Pool.h"
#include "game/fx/VFXItem.h"
#include "game/player/Bullet.h"

namespace orbitwing {

class LocalPool : public SingletonMono<LocalPool>, public IResetable {
public:
    std::string playerBulletTemplate = "Templates/PlayerBullet";  // asset path of one player bullet
    std::string enemyBulletTemplate = "Templates/EnemyBullet";    // ... of one enemy bullet
    std::string vfxTemplate = "Templates/VFXItem";                // ... of one effect item
    int playerBulletCount = 200;  // the most player bullets alive at once
    int enemyBulletCount = 100;   // the most enemy bullets alive at once
    int vfxCount = 100;           // the most borrowed effects playing at once
    eng::Ref<eng::Node> playerBulletParent;  // where the copies live; a child of this object when none
    eng::Ref<eng::Node> enemyBulletParent;
    eng::Ref<eng::Node> vfxParent;

    TK_Local_Pool<Bullet> playerBullets;
    TK_Local_Pool<Bullet> enemyBullets;
    TK_Local_Pool<VFXItem> vfx;

    // Returns every copy of the three pools.
    void OnReset() override;
    // Copies each effect into a shared effect item at pos and plays it (impacts, deaths); stops early
    // when the effect pool is empty.
    void PlayEffects(const std::vector<eng::Ref<eng::ParticleSystem>>& effects, eng::Vec3 pos);
    // Makes every copy live at once (bullets without a record idle, items without an effect wait), so the
    // engine's per-frame lists reach their full size before a battle; OnReset() after a frame puts them
    // away again.
    void WarmUp();
    // Templates, sizes and parents.
    void Reflect(eng::Reflector& r) override;

protected:
    void OnAwake() override;  // builds the three pools

private:
    eng::Node& ParentOr(eng::Ref<eng::Node>& parent, const char* name);
};

}  // namespace orbitwing
