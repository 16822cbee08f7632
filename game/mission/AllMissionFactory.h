#pragma once
// Makes the achievement of a table row by its kind.
#include <memory>

#include "game/mission/AllMission.h"

namespace orbitwing {

class AllMissionFactory {
public:
    // The achievement for cfR's type; none (logged) for a type the game does not know.
    static std::unique_ptr<AllMission> Create(const AllMissionCfR& cfR);
};

}  // namespace orbitwing
