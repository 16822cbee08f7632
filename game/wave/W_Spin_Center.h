#pragma once
// The whole formation turns about its centroid. Once the enemies have arrived (finishFollowTime after
// the start) the wave object moves to the mean of the live enemies' positions, taking them along where
// they are, and they go idle (and fire); from then on it turns at `speed` and the enemies orbit upright.
#include "game/wave/W_MoveTo.h"

namespace orbitwing {

class W_Spin_Center : public W_MoveTo {
public:
    bool isSpin = false;  // the wave object is on the centroid and turning
    float speed = 20;     // degrees per second, counter-clockwise

    void ExtraSetup() override;  // not yet spinning
    void OnUpdate() override;    // waits for the arrival, then turns

private:
    void CentreOnEnemies();  // the wave object onto the live enemies' centroid, none of them moving
};

}  // namespace orbitwing
