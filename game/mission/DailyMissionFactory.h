#pragma once
// Makes a daily mission of a table row and today's entry by the row's kind.
#include <memory>

#include "game/mission/DailyMission.h"

namespace orbitwing {

class DailyMissionFactory {
public:
    // The daily mission for cfR's type; none (logged) for a type the game does not know.
    static std::unique_ptr<DailyMission> Create(const DailyMissionCfR& cfR, const DailyMissionData& data);
};

}  // namespace orbitwing
