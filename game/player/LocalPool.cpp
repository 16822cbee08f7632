/*
 * Builds the battle's bullet and effect pools and lends effect items to whatever is hit. OnAwake
 * creates the pools, so it must run before the other methods have copies to work on. WarmUp and
 * OnReset act as a pair, switching the copies on and putting them away.
 */
#include "game/player/LocalPool.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(LocalPool);

eng::Node& LocalPool::ParentOr(eng::Ref<eng::Node>& parent, const char* name) {
    // The parent is taken by reference, so a created node is also stored in the field.
    if (!parent) parent = &eng::Node::Create(name, &node());
    return *parent;
}

void LocalPool::OnAwake() {
    playerBullets = TK_Local_Pool<Bullet>(playerBulletTemplate, playerBulletCount, &ParentOr(playerBulletParent, "PlayerBullets"));
    enemyBullets = TK_Local_Pool<Bullet>(enemyBulletTemplate, enemyBulletCount, &ParentOr(enemyBulletParent, "EnemyBullets"));
    vfx = TK_Local_Pool<VFXItem>(vfxTemplate, vfxCount, &ParentOr(vfxParent, "VFX"));
}

void LocalPool::OnReset() {
    playerBullets.DeSpawnAll();
    enemyBullets.DeSpawnAll();
    vfx.DeSpawnAll();
}

void LocalPool::PlayEffects(const std::vector<eng::Ref<eng::ParticleSystem>>& effects, eng::Vec3 pos) {
    for (const eng::Ref<eng::ParticleSystem>& effect : effects) {
        if (!effect) continue;
        VFXItem* item = vfx.Spawn();
        // With no item left the remaining effects would find none either, so the rest of the list
        // is given up.
        if (!item) return;
        // The item needs its effect and its place before it plays.
        item->Setup(*effect);
        item->transform().SetPosition(pos);
        item->Play();
    }
}

void LocalPool::WarmUp() {
    for (const eng::Ref<Bullet>& b : playerBullets.list())
        if (b) b->node().SetActive(true);
    for (const eng::Ref<Bullet>& b : enemyBullets.list())
        if (b) b->node().SetActive(true);
    for (const eng::Ref<VFXItem>& v : vfx.list())
        if (v) v->node().SetActive(true);
}

void LocalPool::Reflect(eng::Reflector& r) {
    // OnAwake hands these values to the pools, so they have to be filled in before it runs.
    r("playerBulletTemplate", playerBulletTemplate);
    r("enemyBulletTemplate", enemyBulletTemplate);
    r("vfxTemplate", vfxTemplate);
    r("playerBulletCount", playerBulletCount);
    r("enemyBulletCount", enemyBulletCount);
    r("vfxCount", vfxCount);
    r("playerBulletParent", playerBulletParent);
    r("enemyBulletParent", enemyBulletParent);
    r("vfxParent", vfxParent);
}

}  // namespace orbitwing
