/*
 * Counts, describes and pays out one daily mission. An event reaches OnReceiveParam, which calls
 * AddProgress; that updates the local copy and hands it to DataAPIController. Changes to the
 * stored entry come back through the listener, which refreshes the copy and tells OnDataChange.
 */
#include "game/mission/DailyMission.h"

#include <algorithm>

#include "game/core/GameUltis.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/mission/MissionNavigator.h"
#include "game/mission/MissionText.h"

namespace orbitwing {

DailyMission::DailyMission(const DailyMissionCfR& cfR, const DailyMissionData& data, MissionKind type,
                           std::string key, std::string view, bool anyScene)
    : Mission(type),
      langKey(std::move(key)),
      langCfR(MissionText::FindLang(langKey)),
      goView(std::move(view)),
      fromAnyScene(anyScene),
      cfR_(cfR),
      data_(data),
      entryPath_("dailyMissions/" + DataTrigger::ToKey(data.id)) {
    // The callback captures this, so the destructor must unregister it. A value that is not a
    // DailyMissionData leaves the copy as it was.
    entryListener_ = DataTrigger::RegisterValueChange(entryPath_, [this](const DataValue& value) {
        if (const DailyMissionData* entry = value.As<DailyMissionData>()) {
            data_ = *entry;
            OnDataChange.Invoke(data_);
        }
    });
}

DailyMission::~DailyMission() { DataTrigger::UnRegisterValueChange(entryPath_, entryListener_); }

void DailyMission::OnReceiveParam(const MissionParam&) { AddProgress(1); }

std::string DailyMission::GetDescription() { return MissionText::Describe(langCfR, {{"param", cfR_.Require()}}); }

void DailyMission::OnGo() { MissionNavigator::OpenView(goView, fromAnyScene); }

void DailyMission::AddProgress(int amount) {
    DailyMissionData next = data_;
    const int64_t sum = int64_t{next.progress} + amount;
    // The sum is 64-bit so it cannot overflow: 8 + 5 with a target of 10 gives 10. A negative
    // target counts as 0, because clamp needs its low bound not above its high one.
    next.progress = static_cast<int>(std::clamp<int64_t>(sum, 0, std::max(0, next.require)));
    data_ = next;
    DataAPIController::ins().UpdateDailyMission(next);
}

std::vector<MissionReward> DailyMission::Claim() {
    if (!CanClaim()) return {};
    MissionReward reward{cfR_.RewardType(), cfR_.RewardParam(), cfR_.Amount()};
    GameUltis::GetReward(reward.rewardType, reward.rewardParam, reward.amount);
    DataAPIController::ins().GetDailyMissionReward(data_.id);
    return {reward};
}

int DailyMission::IntParam(size_t i) const { return i < IntParamArr().size() ? IntParamArr()[i] : 0; }

}  // namespace orbitwing
