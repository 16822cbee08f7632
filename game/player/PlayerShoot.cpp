/*
 * Holds the power count and turns it into two things: the level event and the pattern fired each
 * frame. Upgrade, MaxUpgrade, ChangeShip and OnReset change the state and raise the event, and the
 * subscription made in Setup passes the level on to the current ship. OnUpdate fires that ship and
 * runs the buff down, raising the normal level again when it ends.
 */
#include "game/player/PlayerShoot.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/config/ShipCfR.h"
#include "game/core/GameGlobalEvent.h"

namespace orbitwing {

ENG_COMPONENT(PlayerShoot);

int PlayerShoot::CurShipUpgrade() const {
    Ship* ship = curShip.get();
    return ship ? ClampedLevel(curUpgrade, ship->GetMaxUpgrade()) : curUpgrade;
}

void PlayerShoot::Setup(IPlayerMaster* /*master*/) {
    GameGlobalEvent::onCurUpgradeChange.Subscribe(*this, [this](int level, bool /*isMax*/) {
        if (Ship* ship = curShip.get()) ship->SetupFromUpgrade(level);
    });
    buffPar = node().GetComponentInChildren<Player_SUpgrade>(true);
}

// With a ship maximum of 5, a count of 3 raises (3, false) and a count of 7 raises (5, true).
// Without a ship there is no maximum to clamp to, so only a running buff is announced.
void PlayerShoot::RaiseLevel() {
    Ship* ship = curShip.get();
    if (isBuff || !ship) {
        if (isBuff) GameGlobalEvent::onCurUpgradeChange(Ship::kBuffLevel, true);
        return;
    }
    GameGlobalEvent::onCurUpgradeChange(ClampedLevel(curUpgrade, ship->GetMaxUpgrade()),
                                        curUpgrade >= ship->GetMaxUpgrade());
}

void PlayerShoot::Upgrade() {
    // The count also rises during the buff; the gain is announced when the buff ends.
    curUpgrade += 1;
    if (!isBuff && curShip) RaiseLevel();
}

void PlayerShoot::MaxUpgrade() {
    buffTimeCount = 0;
    isBuff = true;
    GameGlobalEvent::onCurUpgradeChange(Ship::kBuffLevel, true);
}

void PlayerShoot::ChangeShip(Ship* ship) {
    if (ship == nullptr) return;
    if (ship == curShip.get()) {
        Upgrade();
        return;
    }
    if (Ship* old = curShip.get()) old->Deactive();
    // Assigned before RaiseLevel, so the subscriber in Setup sets up the new ship rather than the
    // old one.
    curShip = ship;
    ship->Activate();
    if (buffPar && ship->cfR) buffPar->SetColor(ship->cfR->Id());
    RaiseLevel();
}

void PlayerShoot::OnReset() {
    if (buffPar) buffPar->Stop();
    curShip = nullptr;
    isBuff = false;
    buffTimeCount = 0;
    curUpgrade = 1;
    GameGlobalEvent::onCurUpgradeChange(1, false);
}

void PlayerShoot::OnUpdate() {
    if (!canShoot) {
        if (buffPar && buffPar->IsPlaying()) buffPar->Stop();
        return;
    }
    int level = curUpgrade;
    if (isBuff) {
        if (buffPar && !buffPar->IsPlaying()) buffPar->Play();
        buffTimeCount += eng::Time::deltaTime();
        if (buffTimeCount >= kBuffSeconds) {
            isBuff = false;
            RaiseLevel();
        }
        // The frame that ends the buff still fires the buff pattern; the count takes over on the
        // next one.
        level = Ship::kBuffLevel;
    } else if (buffPar && buffPar->IsPlaying()) {
        buffPar->Stop();
    }
    if (Ship* ship = curShip.get()) ship->Fire(level);
}

}  // namespace orbitwing
