/*
 * Each box-opened event adds one through the inherited counting; the trailing true lets BoxView
 * open outside the menu scene.
 */
#pragma once
// Daily mission: boxes opened.
#include "game/mission/DailyMission.h"
#include "game/mission/MP_OpenBox.h"

namespace orbitwing {

class DM_OpenBox : public DailyMission {
public:
    DM_OpenBox(const DailyMissionCfR& cfR, const DailyMissionData& data)
        : DailyMission(cfR, data, MP_OpenBox::kKind, "txtOpenBox", "BoxView", true) {}
};

}  // namespace orbitwing
