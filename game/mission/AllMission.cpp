/*
 * Keeps a working copy of one achievement's stored entry and moves it through counting and
 * claiming. Events reach OnReceiveParam, which ends in SetProgress, where the value is clamped and
 * handed to the data controller. The listener set up in the constructor copies stored changes back
 * and tells subscribers.
 */
#include "game/mission/AllMission.h"

#include <algorithm>

#include "game/core/GameUltis.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/mission/MissionNavigator.h"
#include "game/mission/MissionText.h"

namespace orbitwing {

// langCfR is looked up from langKey, not from the moved-from key; this relies on langKey being
// declared first in the class.
AllMission::AllMission(const AllMissionCfR& cfR, MissionKind type, std::string key, std::string view)
    : Mission(type),
      langKey(std::move(key)),
      langCfR(MissionText::FindLang(langKey)),
      goView(std::move(view)),
      cfR_(cfR),
      entryPath_("allMissions/" + DataTrigger::ToKey(cfR.Id())) {
    // The id is set first so that an achievement with no stored entry still writes under its own
    // id.
    data_.id = cfR.Id();
    if (const AllMissionData* stored = DataAPIController::ins().GetAllMissionById(cfR.Id())) data_ = *stored;
    entryListener_ = DataTrigger::RegisterValueChange(entryPath_, [this](const DataValue& value) {
        if (const AllMissionData* entry = value.As<AllMissionData>()) {
            data_ = *entry;
            OnDataChange.Invoke(data_);
        }
    });
}

// The listener captures this, so it must not outlive the object.
AllMission::~AllMission() { DataTrigger::UnRegisterValueChange(entryPath_, entryListener_); }

int AllMission::LastRequire() const { return RequireArr().empty() ? 0 : RequireArr().back(); }

int AllMission::GetCurRequire() const {
    if (RequireArr().empty()) return 0;
    const int last = StageCount() - 1;
    // Once all stages are claimed the index equals the stage count: for targets 10, 50, 100, index
    // 3 is clamped to 2 and gives 100.
    return RequireArr()[static_cast<size_t>(std::clamp(data_.rewardIndex, 0, last))];
}

// A row without stages has a last target of 0, so this is true from the start.
bool AllMission::CheckStopReceive() { return data_.progress >= LastRequire(); }

void AllMission::OnReceiveParam(const MissionParam&) { AddProgress(1); }

std::string AllMission::GetDescription() { return MissionText::Describe(langCfR, {{"param", GetCurRequire()}}); }

void AllMission::OnGo() { MissionNavigator::OpenView(goView, false); }

void AllMission::AddProgress(int amount) {
    // Summed wide so a stored count near the int limit cannot wrap; SetProgress clamps to the target.
    SetProgress(static_cast<int>(std::clamp<int64_t>(int64_t{data_.progress} + amount, 0, std::max(0, LastRequire()))));
}

void AllMission::SetProgress(int value) {
    AllMissionData next = data_;
    next.progress = std::clamp(value, 0, std::max(0, LastRequire()));
    // Updated before the write, so a second event counts on from the new value.
    data_ = next;
    DataAPIController::ins().UpdateAllMission(next);
}

bool AllMission::CanClaim() const {
    const int i = data_.rewardIndex;
    return i >= 0 && i < StageCount() && data_.progress >= RequireArr()[static_cast<size_t>(i)];
}

std::vector<MissionReward> AllMission::Claim() {
    if (!CanClaim()) return {};
    const size_t i = static_cast<size_t>(data_.rewardIndex);
    // A reward list shorter than the target list yields the fallback instead of reading past its
    // end.
    auto at = [i](const auto& list, auto fallback) { return i < list.size() ? list[i] : fallback; };
    MissionReward reward{at(RewardTypeArr(), RewardType::NONE), at(RewardParamArr(), 0), at(AmountArr(), 0)};
    GameUltis::GetReward(reward.rewardType, reward.rewardParam, reward.amount);
    DataAPIController::ins().GetAllMissionReward(data_.id);
    return {reward};
}

int AllMission::IntParam(size_t i) const { return i < IntParamArr().size() ? IntParamArr()[i] : 0; }

}  // namespace orbitwing
