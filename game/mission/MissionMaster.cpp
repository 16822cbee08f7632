/*
 * Builds the missions, routes events to them and pays the daily milestones. Init fills two owning
 * lists and registers a raw pointer to each mission in dicMission, which RaiseEvent looks up by
 * kind. Milestones are separate from the missions: their claims are tested against the cleared
 * count and the claimed ids in the player data.
 */
#include "game/mission/MissionMaster.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameUltis.h"
#include "game/core/IListExtensions.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/mission/AllMissionFactory.h"
#include "game/mission/DailyMissionFactory.h"
#include "game/mission/MissionEvent.h"
#include "game/services/AdsHelper.h"

namespace orbitwing {

void MissionMaster::Init() {
    // The raw pointers go first, so dicMission never points at missions the next two lines
    // destroy.
    dicMission.clear();
    dailyMissions.clear();
    allMissions.clear();
    ConfigManager& config = ConfigManager::ins();
    DataAPIController& api = DataAPIController::ins();

    for (const AllMissionCfR& cfR : config.allMission.GetAllRecord()) {
        std::unique_ptr<AllMission> mission = AllMissionFactory::Create(cfR);
        if (!mission) continue;
        // Registered before the move, while the local pointer still owns the mission; the object's
        // address stays the same afterwards.
        AddMission(mission->GetParamType(), mission.get());
        allMissions.push_back(std::move(mission));
    }

    const eng::OrderedMap<DailyMissionData>* today = api.GetAllDailyMissionData();
    if (!today) return;
    // An empty map means nothing is drawn for today yet. It is read again after the draw so the
    // loop sees the new entries.
    if (today->empty()) {
        DrawDailyMissions();
        today = api.GetAllDailyMissionData();
    }
    for (const auto& entry : *today) {
        const DailyMissionCfR* cfR = config.dailyMission.Get(entry.value.id);
        if (!cfR) {
            eng::Log::Info("Mission: today's daily mission " + entry.key + " has no row in the daily table; it is left out");
            continue;
        }
        std::unique_ptr<DailyMission> mission = DailyMissionFactory::Create(*cfR, entry.value);
        if (!mission) continue;
        AddMission(mission->GetParamType(), mission.get());
        dailyMissions.push_back(std::move(mission));
    }

    // A rewarded advert watched to the end counts before the screen that asked for it is rewarded.
    AdsHelper::onRewardEarned = [] { MissionEvent::Ads(); };
}

void MissionMaster::DrawDailyMissions() {
    std::vector<const DailyMissionCfR*> rows;
    for (const DailyMissionCfR& cfR : ConfigManager::ins().dailyMission.GetAllRecord()) rows.push_back(&cfR);
    // Taking the first rows of a shuffled list gives a random draw without repeats. With 20 rows 8
    // are taken, with 5 all 5.
    IListExtensions::Shuffle(rows);
    // A table shorter than the day's count gives all its rows.
    const size_t count = std::min(rows.size(), static_cast<size_t>(NUMBER_OF_DAILY));
    eng::OrderedMap<DailyMissionData> dict;
    for (size_t i = 0; i < count; ++i)
        dict.Set(DataTrigger::ToKey(rows[i]->Id()), DailyMissionData{rows[i]->Id(), 0, rows[i]->Require(), false});
    DataAPIController::ins().SetAllDailyMissionData(dict);
}

void MissionMaster::RaiseEvent(const MissionParam& param) {
    auto it = dicMission.find(param.Kind());
    if (it == dicMission.end()) return;
    // A handler must not add a mission of this same kind during the loop, as growing the vector
    // would invalidate its iterators.
    for (Mission* mission : it->second) mission->ReceiveParam(param);
}

void MissionMaster::AddMission(MissionKind type, Mission* m) { dicMission[type].push_back(m); }

bool MissionMaster::CanClaimDailyCount(const DailyCountMissionRewardCfR& cfR) const {
    DataAPIController& api = DataAPIController::ins();
    const std::vector<int32_t>& claimed = api.GetRewardCountIndex();
    // With a requirement of 3, a count of 3 or more passes unless this row's id is already among
    // the claimed ones.
    return std::find(claimed.begin(), claimed.end(), cfR.Id()) == claimed.end() && api.GetClearedDM() >= cfR.Require();
}

std::vector<MissionReward> MissionMaster::ClaimDailyCount(const DailyCountMissionRewardCfR& cfR) {
    if (!CanClaimDailyCount(cfR)) return {};
    std::vector<MissionReward> granted;
    const std::vector<RewardType>& types = cfR.RewardTypeArr();
    for (size_t i = 0; i < types.size(); ++i) {
        // The types array sets how many rewards are granted. A shorter parameter or amount array
        // is filled with 0, so three types with two amounts grant the third with amount 0.
        MissionReward reward{types[i], i < cfR.RewardParamArr().size() ? cfR.RewardParamArr()[i] : 0,
                             i < cfR.AmountArr().size() ? cfR.AmountArr()[i] : 0};
        GameUltis::GetReward(reward.rewardType, reward.rewardParam, reward.amount);
        granted.push_back(reward);
    }
    // Recording the id is what makes CanClaimDailyCount refuse the same milestone next time.
    DataAPIController::ins().AddRewardCountIndex(cfR.Id());
    return granted;
}

}  // namespace orbitwing
