#pragma once
// The player's weapon: the ship in use, the battle's power count and the maximum-power buff. Every
// change of the weapon level is raised on GameGlobalEvent::onCurUpgradeChange with the clamped level
// (999 during the buff), from which the ship takes its damage and interval; each frame the ship fires
// the pattern of the raw count (999 during the buff), so patterns keep widening past the maximum.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/IResetable.h"
#include "game/player/Player_SUpgrade.h"
#include "game/player/Ship.h"

namespace orbitwing {

class IPlayerMaster;

class PlayerShoot : public eng::Behaviour, public IResetable {
public:
    static constexpr float kBuffSeconds = 5;  // how long the maximum-power buff lasts, in shooting time

    bool canShoot = true;   // off while dead or flying out
    int curUpgrade = 1;     // the battle's power count; rises by one per upgrade, no upper bound
    eng::Ref<Ship> curShip; // the ship in use
    float buffTimeCount = 0;
    bool isBuff = false;    // the maximum-power buff runs
    eng::Ref<Player_SUpgrade> buffPar;  // the buff's aura

    int CurUpgrade() const { return curUpgrade; }
    // The clamped weapon level of the count on the current ship; the count itself without a ship.
    int CurShipUpgrade() const;
    bool IsBuff() const { return isBuff; }
    Ship* GetCurShip() const { return curShip.get(); }

    // The clamped level of a count on a ship whose maximum is `max`: 1 at 0 or below, else min(n, max).
    static int ClampedLevel(int n, int max) { return n <= 0 ? 1 : (n < max ? n : max); }

    // Follows the weapon level and finds the buff's aura among the player's children.
    void Setup(IPlayerMaster* master);
    // One more power; raised unless the buff runs or there is no ship.
    void Upgrade();
    // Starts the 5 s buff and raises 999.
    void MaxUpgrade();
    // Flies `ship` (the ship in use counts as an upgrade), recolours the aura and raises its level.
    void ChangeShip(Ship* ship);
    // Start of a run: no ship, no buff, count 1, raised as (1, false).
    void OnReset() override;

    void OnUpdate() override;  // the buff timer and the ship's fire

private:
    void RaiseLevel();  // the event for the current ship, count and buff
};

}  // namespace orbitwing
