/*
 * Moves a pooled projectile from its shot to its return. Shoot copies what it needs from the
 * shared record and activates the node; OnUpdate then steers, moves, applies the despawn rule and,
 * on a timer, calls Detect, whose find goes to OnHit. Holding a record is what marks a bullet as
 * in flight, so Despawn drops it together with deactivating the node.
 */
#include "game/player/Bullet.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/core/IDamageable.h"
#include "game/core/QCameraExt.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(Bullet);

namespace {

// Unsigned angle in degrees between a direction and straight up; 0 for a zero direction.
float AngleFromUp(eng::Vec2 dir) {
    float len = dir.Length();
    if (len < 1e-12f) return 0;
    // Rounding can push the quotient just past 1, where acos has no result.
    float c = eng::Clamp(dir.y / len, -1.0f, 1.0f);
    return std::acos(c) * eng::kRad2Deg;
}

// current moved toward target by at most maxDelta (a straight step of the components).
eng::Vec2 MoveTowards(eng::Vec2 current, eng::Vec2 target, float maxDelta) {
    eng::Vec2 d = target - current;
    float dist = d.Length();
    // The second test also keeps the division below away from a zero distance.
    if (dist <= maxDelta || dist < 1e-12f) return target;
    return current + d * (maxDelta / dist);
}

}  // namespace

void Bullet::OnCreate() {
    sr = node().GetComponentInChildren<eng::SpriteRenderer>(true);
}

bool Bullet::InView(eng::Vec2 pos) {
    QCameraExt* cam = QCameraExt::instanceOrNull();
    return cam == nullptr || cam->Height() <= 0 || cam->IsInCamera2D(pos, 1);
}

void Bullet::Shoot(const std::shared_ptr<BulletParam>& record, eng::Vec2 pos, eng::Vec2 forward) {
    // Without a record the bullet stays inactive.
    if (!record) return;
    param = record;
    lifeTime = param->lifeTime;
    // The bullet is reused, so the age and the target of its previous flight must go.
    lifeTimeCount = 0;
    eng::Transform& t = transform();
    t.SetPosition({pos, 0});
    t.SetLocalScale({param->scale.x, param->scale.y, 1});
    t.SetUp(forward);
    if (sr) sr->sprite = param->sprite;
    homingTarget = nullptr;
    // The offset lies on the flight line, ahead of or behind the bullet, whatever the turn.
    eng::Vec2 scaled{param->offset.x * param->scale.x, param->offset.y * param->scale.y};
    // The length carries no sign, so the sign comes from y, or from x when y is 0. With scale
    // (0.5, -0.5), an offset of (0, 2) scales to (0, -1) and lies 1 unit behind; (0, -2) lies 1
    // unit ahead.
    float along = scaled.Length();
    if (scaled.y < 0 || (scaled.y == 0 && scaled.x < 0)) along = -along;
    offset = {t.up() * along, 0};
    // With a 0.05 s interval, a start at 0.03 gives the first test after 0.02 s.
    detectCount = GameConstant::rnd.Range(0.0f, detectTime);
    node().SetActive(true);
}

void Bullet::Despawn() {
    node().SetActive(false);
    param.reset();
}

void Bullet::Search(float dt) {
    if (!homingTarget) {
        homingDetectCount += dt;
        if (homingDetectCount >= homingDetectTime) {
            // Reset before the view test, so a bullet out of view also waits a full interval for
            // its next try.
            homingDetectCount = 0;
            eng::Vec2 pos = transform().position().xy();
            if (InView(pos))
                if (eng::Collider2D* c = eng::Physics2D::OverlapCircle(pos, param->homingRange, param->hitMask))
                    homingTarget = &c->node();
        }
    }
}

void Bullet::Turn(float dt) {
    eng::Transform& t = transform();
    eng::Vec2 want{0, 1};  // without a target it turns back toward straight up
    if (eng::Node* target = homingTarget.get()) {
        if (target->activeInHierarchy()) {
            eng::Vec2 d = target->transform().position().xy() - t.position().xy();
            want = d.Length() < 0.00001f ? eng::Vec2{} : d.Normalized();
        } else {
            // A target switched off loses the lock; this frame turns toward straight up, and
            // Search may find another later.
            homingTarget = nullptr;
        }
    }
    // The step is a change of the direction vector, not an angle: homingSpeed 2 over a 0.02 s
    // frame moves it by at most 0.04.
    t.SetUp(MoveTowards(t.up(), want, param->homingSpeed * dt));
}

eng::Collider2D* Bullet::Detect() {
    eng::Vec2 dir = transform().up();
    eng::Vec2 p = transform().position().xy() + offset.xy();
    switch (param->detectType) {
        case BulletDetectType::RAY:
            hit = eng::Physics2D::Raycast(p, dir, param->detectRange, param->hitMask);
            return hit.collider;
        case BulletDetectType::CIRCLE:
            return eng::Physics2D::OverlapCircle(p, param->detectRange, param->hitMask);
        case BulletDetectType::BOX:
            return eng::Physics2D::OverlapBox(p, param->detectBoxRange, AngleFromUp(dir), param->hitMask);
    }
    return nullptr;
}

// Whatever was hit ends the flight: a collider without IDamageable takes no damage, but the
// effects play and the bullet leaves all the same.
void Bullet::OnHit(eng::Collider2D& other) {
    // The record stays alive through the damage call even if the target's death drops its owner.
    std::shared_ptr<BulletParam> record = param;
    if (IDamageable* target = other.node().GetComponent<IDamageable>()) target->OnDamage(record->dmgInfor);
    LocalPool::ins().PlayEffects(record->impacts, transform().position());
    Despawn();
}

void Bullet::OnUpdate() {
    // A bullet can be active without a record, as LocalPool::WarmUp makes it; everything below
    // reads the record.
    if (!param) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    const bool homing = param->movementType == MovementType::HOMING;
    if (homing) Search(dt);
    // Moved before turning, so a new heading first counts in the next frame's movement.
    t.SetPosition(t.position() + eng::Vec3{t.up() * (param->moveSpeed * dt), 0});
    if (homing) Turn(dt);
    if (param->autoDespawnType == AutoDespawnType::TIME) {
        lifeTimeCount += dt;
        if (lifeTimeCount >= lifeTime) {
            Despawn();
            // Stop here: the record is gone, and Detect would read it.
            return;
        }
    } else if (!InView(t.position().xy())) {
        Despawn();
        return;
    }
    detectCount += dt;
    if (detectCount < detectTime) return;
    detectCount = 0;
    if (eng::Collider2D* other = Detect()) OnHit(*other);
}

}  // namespace orbitwing
