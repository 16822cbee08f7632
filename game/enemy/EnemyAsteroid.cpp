/*
 * Runs a falling rock from set-up to tumbling. ExtraSetup loads each sprite and outline up front;
 * the spawn state then picks one through ShowRock and goes idle. Fall draws a size and derives hit
 * points and fall speed from it, and the idle state spins the rock by that size. The rocks list
 * runs parallel to asteroid, so one index serves both, while the static colPaths is found by
 * sprite name.
 */
#include "game/enemy/EnemyAsteroid.h"

#include <algorithm>
#include <span>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"

namespace orbitwing {

ENG_COMPONENT(EnemyAsteroid);

std::shared_ptr<const eng::PolygonShape> EnemyAsteroid::ColPathOf(std::string_view sprite) {
    for (const ColPath& c : colPaths)
        if (c.sprite == sprite) return c.outline;
    std::shared_ptr<const eng::PolygonShape> outline;
    const eng::SpriteArt* art = eng::SpriteLibrary::Current().catalogue().Get(sprite);
    if (art && !art->outline.empty() && !art->outline.front().empty()) {
        outline = std::make_shared<eng::PolygonShape>(std::span<const eng::Vec2>(art->outline.front()));
    } else {
        eng::Log::Error("Rock sprite \"" + std::string(sprite) + "\" has no outline; a rock showing it cannot be hit");
    }
    // A missing outline is stored as null too, so its error is logged once per sprite and not at
    // each appearance.
    colPaths.push_back({std::string(sprite), outline});
    return outline;
}

void EnemyAsteroid::ExtraSetup(const MP_Follower_Data*, const PathDic*, const Wave_Data*) {
    // Every rock drawn now, so that no appearance in the battle makes a sprite or an outline.
    rocks.clear();
    for (const std::string& sprite : asteroid) {
        ColPathOf(sprite);
        rocks.push_back(eng::SpriteLibrary::Current().Get(sprite));
    }
    width = 1;
    InstallStates(this, spawn, idle, dead);
    if (!sr && render) sr = render->GetComponent<eng::SpriteRenderer>();
    if (!col) col = node().GetComponent<eng::PolygonCollider2D>();
    // Fall overwrites maxHp, so the value before any size is applied has to be kept here.
    configuredHp = maxHp;
}

void EnemyAsteroid::ShowRock(int i) {
    if (i < 0 || i >= static_cast<int>(asteroid.size())) return;
    const std::string& sprite = asteroid[static_cast<size_t>(i)];
    shownIndex = i;
    if (sr) sr->SetSprite(static_cast<size_t>(i) < rocks.size() ? rocks[static_cast<size_t>(i)] : nullptr);
    if (col) col->SetOutline(ColPathOf(sprite));
}

void EnemyAsteroid::Fall(float downSpeed, eng::Vec3 dir) {
    NormalEnemyBase::Fall(downSpeed, dir);
    const float s = GameConstant::rnd.Range(minScale, maxScale);
    transform().SetLocalScale({s, s, s});
    // From the configured hit points, so a rock dropped again is not shrunk twice; the same rounding
    // guard as the table's scaling keeps 0.7 x 10 at 7.
    hp = maxHp = ScaledHp(s, configuredHp, 1);
    // With the default limits, scale 1 gives 4.5 - 3 x 1 = 1.5 units per second and scale 0.5
    // gives 4.5 - 3 x 0.5 = 3. A maxScale of 0 or less counts as full size, which falls at
    // minSpeed.
    const float size = maxScale > 0 ? std::clamp(s / maxScale, 0.0f, 1.0f) : 1.0f;
    fallSpeed = maxSpeed + (minSpeed - maxSpeed) * size;
}

void EnemyAsteroid::Reflect(eng::Reflector& r) {
    NormalEnemyBase::Reflect(r);
    r("asteroid", asteroid);
    r("sr", sr);
    r("col", col);
    r("minScale", minScale);
    r("maxScale", maxScale);
    r("minSpeed", minSpeed);
    r("maxSpeed", maxSpeed);
    r("explodeType", dead.explodeType);
    // Named apart because minSpeed and maxSpeed above already hold the fall speeds.
    r("idleMinSpeed", idle.minSpeed);
    r("idleMaxSpeed", idle.maxSpeed);
}

void EnemyAsteroid_Spawn::OnEnterNothing() {
    // With no sprite names the pick is skipped, and the rock still becomes active and goes idle.
    if (!sys->asteroid.empty())
        sys->ShowRock(GameConstant::rnd.Range(0, static_cast<int>(sys->asteroid.size())));
    sys->node().SetActive(true);
    sys->ToIdle();
}

void EnemyAsteroid_Idle::OnEnter() {
    speedPerScale = GameConstant::rnd.Range(minSpeed, maxSpeed);
    rotateSpeed = speedPerScale * sys->transform().localScale().x;
    if (GameConstant::rnd.Value01() >= 0.5f) dir = -1;
}

void EnemyAsteroid_Idle::OnUpdate() {
    eng::Transform& t = sys->transform();
    // Fall can change the scale after OnEnter, so the speed is worked out each frame: a draw of 16
    // at scale 0.5 turns 8 degrees per second.
    rotateSpeed = speedPerScale * t.localScale().x;
    t.RotateZ(rotateSpeed * eng::Time::deltaTime() * static_cast<float>(dir));
}

}  // namespace orbitwing
