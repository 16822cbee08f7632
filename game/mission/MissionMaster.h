#pragma once
// Routes every mission event to the missions that count its kind, and holds the missions: every
// achievement of the achievement table, and today's 8 daily missions, drawn once per day and kept in
// the player document so a later start on the same day finds the same ones.
#include <map>
#include <memory>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/mission/AllMission.h"
#include "game/mission/DailyMission.h"
#include "game/mission/MissionReward.h"

namespace orbitwing {

class DailyCountMissionRewardCfR;

class MissionMaster : public SingletonMono<MissionMaster> {
public:
    static constexpr int NUMBER_OF_DAILY = 8;  // daily missions drawn each day

    // Creates the achievements in table order and today's daily missions (drawing them on a new day,
    // saved at once), and registers each under its event kind. Called once by the boot, after the
    // player data exists; a second call rebuilds the same missions.
    void Init();
    // Hands `param` to every mission registered under its kind, in registration order.
    void RaiseEvent(const MissionParam& param);
    // Registers `m` under `type`.
    void AddMission(MissionKind type, Mission* m);

    // A daily milestone can be claimed: not claimed today and enough daily missions cleared.
    bool CanClaimDailyCount(const DailyCountMissionRewardCfR& cfR) const;
    // Grants every reward of the milestone in order, records the claim (saved) and returns what was
    // granted; nothing when it cannot be claimed.
    std::vector<MissionReward> ClaimDailyCount(const DailyCountMissionRewardCfR& cfR);

    std::vector<std::unique_ptr<AllMission>> allMissions;      // one per achievement row, table order
    std::vector<std::unique_ptr<DailyMission>> dailyMissions;  // today's, in the stored order
    std::map<MissionKind, std::vector<Mission*>> dicMission;   // kind to the missions counting it

private:
    void DrawDailyMissions();  // today's draw on a new day: NUMBER_OF_DAILY distinct rows, stored
};

}  // namespace orbitwing
