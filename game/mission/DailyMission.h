#pragma once
// One of today's daily missions: one target and one reward. Progress lives in the player document under
// "dailyMissions/K_<id>"; it keeps counting, capped at its target, until it is claimed. Counting is
// written deferred, a claim is saved at once. The entry is followed by path like an achievement's.
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/config/DailyMissionCfR.h"
#include "game/data/DailyMissionData.h"
#include "game/mission/Mission.h"
#include "game/mission/MissionReward.h"

namespace orbitwing {

class LanguageCfR;

class DailyMission : public Mission {
public:
    ~DailyMission() override;

    const DailyMissionCfR& CfR() const { return cfR_; }     // the table row
    const DailyMissionData& Data() const { return data_; }  // today's progress
    const std::vector<int>& IntParamArr() const { return cfR_.IntParamArr(); }  // the kind's parameters

    eng::Event<const DailyMissionData&> OnDataChange;  // the stored entry changed

    bool CheckStopReceive() override { return data_.isReward; }  // claimed
    void OnReceiveParam(const MissionParam&) override;           // +1, unless the kind counts otherwise
    std::string GetDescription() override;                       // "_param" = the row's require
    bool CanGo() override { return !goView.empty(); }            // kinds without a view offer no button
    void OnGo() override;                                        // opens goView

    // Claimable: the target is reached and it is not claimed yet.
    bool CanClaim() const { return !data_.isReward && data_.progress >= data_.require; }
    // Grants the row's reward, marks it claimed (saved) and returns what was granted; nothing when it
    // cannot be claimed, so a second tap pays nothing.
    std::vector<MissionReward> Claim();

protected:
    // `type` the event kind counted, `langKey` the description's text, `goView` the go button's view
    // (empty: none), `fromAnyScene` whether it opens outside the menu scene.
    DailyMission(const DailyMissionCfR& cfR, const DailyMissionData& data, MissionKind type, std::string langKey,
                 std::string goView, bool fromAnyScene = false);

    void AddProgress(int amount);  // progress + amount, clamped to 0..require, written deferred
    int IntParam(size_t i) const;  // IntParamArr()[i], 0 when the row has fewer

    const std::string langKey;   // the description's language key
    const LanguageCfR* langCfR;  // its text, none when the table lacks it
    const std::string goView;    // the view the go button opens, empty for none
    const bool fromAnyScene;     // the go button works outside the menu scene

private:
    const DailyMissionCfR& cfR_;
    DailyMissionData data_;
    eng::Subscription entryListener_;
    std::string entryPath_;
};

}  // namespace orbitwing
