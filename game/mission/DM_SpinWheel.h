/*
 * Each wheel-spun event adds one through the inherited counting; the trailing true lets SpinView
 * open outside the menu scene.
 */
#pragma once
// Daily mission: wheel spins.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_SpinWheel.h"

namespace orbitwing {

class DM_SpinWheel : public DailyMission {
public:
    DM_SpinWheel(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_SpinWheel::kKind, "txtSpinWheel", "SpinView", true) {}
};

}  // namespace orbitwing
