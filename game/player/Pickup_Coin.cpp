/*
 * Gives a coin a random velocity at spawn, then moves it by hand each frame until it drops out of
 * view or is collected. All motion comes from dir, which gravity and the side edges change.
 * AddCoins is shared with pickups worth more than one coin.
 */
#include "game/player/Pickup_Coin.h"

#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/core/GameConstant.h"
#include "game/core/QCameraExt.h"
#include "game/player/IPickupReceiver.h"
#include "game/player/PlayerStat.h"

namespace orbitwing {

ENG_COMPONENT(Pickup_Coin);

namespace {
constexpr float kEdgeBand = 0.1f;  // how close to a side edge the coin turns back
}

void Pickup_Coin::Reflect(eng::Reflector& r) {
    r("bumpRadius", bumpRadius);
    r("minAngle", minAngle);
    r("maxAngle", maxAngle);
    r("initMinSpeed", initMinSpeed);
    r("initMaxSpeed", initMaxSpeed);
    r("gravity", gravity);
}

void Pickup_Coin::OnSpawn() {
    const float angle = GameConstant::rnd.Range(maxAngle, minAngle);
    const float speed = GameConstant::rnd.Range(initMinSpeed, initMaxSpeed);
    // An angle of 60 at speed 2 gives about (-1.73, 1): up and to the left.
    dir = eng::Vec2{0, 1}.Rotated(angle) * speed;
}

void Pickup_Coin::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    eng::Vec3 pos = transform().position();
    pos.x += dir.x * dt;
    pos.y += dir.y * dt;
    transform().SetPosition(pos);
    // The turn is 100 times the distance moved, so a faster coin spins faster.
    transform().RotateZ(dir.Length() * dt * 100);
    // With gravity 2, a coin rising at 1 unit per second peaks after half a second.
    dir.y -= gravity * dt;
    const QCameraExt& view = QCameraExt::ins();
    if (pos.y < view.Down() - bumpRadius) {
        Deactive();
        return;
    }
    // Turns back only while heading into the edge, so a coin inside the band does not flip every frame.
    if ((pos.x < view.Left() + kEdgeBand && dir.x < 0) || (pos.x > view.Right() - kEdgeBand && dir.x > 0))
        dir.x = -dir.x;
}

// Adds to the running total in the player's stats, which PM_Win turns into gold; no receiver means
// no coins.
void Pickup_Coin::AddCoins(const PickupData& data, int amount) {
    if (data.master == nullptr) return;
    PlayerStat& stat = data.master->Stat();
    stat.SetBonus(stat.Bonus() + amount);
}

void Pickup_Coin::OnPickup(const PickupData& data) {
    AddCoins(data, 1);
    PlaySound("pickupGold");
}

}  // namespace orbitwing
