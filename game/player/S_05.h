#pragma once
// Ship 5: a continuous laser straight up the screen. It shows while shot ticks keep coming (and for
// `disableLaserTime` after the last), reaches the top of the view or stops just short of the first
// enemy above the ship, and deals the main damage to that enemy once per shot interval, not per frame.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "game/fx/LaserRender.h"
#include "game/player/Ship.h"

namespace orbitwing {

class S_05 : public Ship {
public:
    std::vector<eng::Ref<LaserRender>> laserRenders;  // the beam's strips
    bool isRenderLaser = false;                      // the beam shows
    eng::Ref<eng::AudioSource> sfx;                  // the hum while it shows
    eng::RaycastHit2D hit;                           // the last ray up the screen
    eng::Ref<eng::Collider2D> hitCollider;           // what it met, read none once destroyed
    float disableLaserTimeCount = 0;                 // seconds since the last shot tick
    float disableLaserTime = 0.2f;                   // the beam stays this long after the last tick
    eng::Vec2 startPoint, endPoint;                  // the beam's ends, world

    void OnEnable() override;   // beam off until the next tick; hum stopped
    void OnDisable() override;  // hum stopped

protected:
    void OnAwake() override;
    void OnShipUpdate() override;  // on or off, the ray and the beam's ends
    void Shoot(int lv) override;
    void ExtraSetupFromUpgrade(int currentUpgrade) override;
    void ReflectShip(eng::Reflector& r) override;

private:
    void TurnOn();
    void TurnOff();
};

}  // namespace orbitwing
