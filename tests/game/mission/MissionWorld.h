#pragma once
// A data world whose mission tables can be swapped for small ones written in the test, with the
// mission master started over them.
#include <string>

#include "game/mission/MissionMaster.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing::test {

class MissionWorld : public DataTestWorld {
public:
    using DataTestWorld::DataTestWorld;

    // Replaces the achievement table with these rows (CSV lines after the header).
    void Achievements(const std::string& rows) {
        Reload(ConfigManager::ins().allMission, "id,type,des,require,rewardType,amount,rewardParam,intParam\n" + rows);
    }
    // Replaces the daily table with these rows and forgets today's draw.
    void Dailies(const std::string& rows) {
        Reload(ConfigManager::ins().dailyMission, "id,type,des,require,rewardType,amount,rewardParam,intParam\n" + rows);
        api().SetAllDailyMissionData({});
    }
    // Starts (or restarts) the master over the current tables and document.
    MissionMaster& Start() {
        MissionMaster::ins().Init();
        return MissionMaster::ins();
    }
    MissionMaster& master() { return MissionMaster::ins(); }

private:
    template <class Table>
    static void Reload(Table& table, const std::string& csv) {
        EXPECT_TRUE(table.CreateBinaryFile(csv)) << table.error();
    }
};

}  // namespace orbitwing::test
