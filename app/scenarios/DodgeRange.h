#pragma once
// The dodge range: the firing range's ship and ducks, with the ship steered by the game's own
// InputManager and PlayerMovement, and fired back at. Shots come from the shared enemy bullet pool;
// rocks on layer 9 fall through; pickups drop from the top and coins burst from killed ducks. The ship
// never dies here: its guard counts every shot that hits it, every contact with a body or a hazard
// (the contact sweep's reach, layers 7 and 9) and every pickup it sweeps up (layer 8), so a run shows
// how well whatever steers it (a script, the autopilot or nobody) dodges and collects.
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/DodgeGuard.h"
#include "app/scenarios/FiringRange.h"
#include "game/player/IPickupReceiver.h"
#include "game/player/PlayerStat.h"

namespace orbitwing {

class PlayerMovement;
class BulletParam;

// The range itself; it also takes the collected pickups' grants in the player controller's place.
class DodgeRange : public IPickupReceiver {
public:
    struct Options {
        bool stream = true;   // a gun straight above the ship's start fires down in a stream
        bool aimed = false;   // the ducks take turns firing at the ship
        bool fan = false;     // a fan of five from the top every 1.2 s
        bool rocks = false;   // rocks on layer 9 fall through
        bool drops = false;   // pickups drop from the top every 3 s
    };

    // Builds the range in the running engine; false (with `error`) when the firing range cannot be built.
    bool Build(eng::Engine& engine, const Options& options, std::string& error);
    // Fires, drops and moves the rocks, then the firing range's own step; tracks the ship's extent.
    void Step(float dt);

    // IPickupReceiver
    void OnUpgrade() override;
    void BuffMaxUpgrade() override;
    void OnChangeShip(int id) override;
    PlayerStat& Stat() override { return stat_; }

    FiringRange range;                   // the ship, its weapon and the ducks
    DodgeGuard* guard = nullptr;         // on the ship
    PlayerMovement* movement = nullptr;  // the ship's, steered by the pointer
    int shotsFired = 0;                  // enemy shots fired
    int dropped = 0;       // pickups dropped or burst out
    int upgrades = 0;      // upgrades collected
    eng::Vec2 shipMin{1e9f, 1e9f};  // the ship's extent over the run
    eng::Vec2 shipMax{-1e9f, -1e9f};
    int framesOutOfView = 0;  // frames the ship's centre was outside the view

    int Coins() const { return stat_.Bonus(); }  // coins collected

private:
    void Fire(const std::shared_ptr<BulletParam>& record, eng::Vec2 from, eng::Vec2 dir);  // one shot from the pool
    void FireAll(float dt);    // every gun whose timer is up
    void Drop(float dt);       // coins for the kills, a pickup every 3 s
    void MoveRocks(float dt);  // the falling rocks, and the next one in

    Options options_;
    PlayerStat stat_;  // the coins collected
    std::shared_ptr<BulletParam> streamShot_, aimedShot_, fanShot_;  // the guns' records
    std::vector<eng::Node*> rocks_;  // made once, reused in turn
    std::vector<int> killsSeen_;     // each duck's kills already paid in coins
    float time_ = 0;                 // seconds since the build
    float streamCount_ = 0, aimedCount_ = 0, fanCount_ = 0, dropCount_ = 0, rockCount_ = 0;  // timers
    int nextGunner_ = 0, nextDrop_ = 0, nextRock_ = 0;  // whose turn
};

}  // namespace orbitwing
