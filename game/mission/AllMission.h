#pragma once
// An achievement: one row of the achievement table, permanent, with stages of growing cumulative
// targets and a reward per stage. Progress lives in the player document under "allMissions/K_<id>";
// counting is written deferred, a claim is saved at once. The entry is followed by path, so a write
// from anywhere refreshes Data() and raises OnDataChange.
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/config/AllMissionCfR.h"
#include "game/data/AllMissionData.h"
#include "game/mission/Mission.h"
#include "game/mission/MissionReward.h"

namespace orbitwing {

class LanguageCfR;

class AllMission : public Mission {
public:
    ~AllMission() override;

    const AllMissionCfR& CfR() const { return cfR_; }     // the table row
    const AllMissionData& Data() const { return data_; }  // the stored progress
    const std::vector<int>& RequireArr() const { return cfR_.RequireArr(); }        // target per stage
    const std::vector<int>& IntParamArr() const { return cfR_.IntParamArr(); }      // the kind's parameters
    const std::vector<RewardType>& RewardTypeArr() const { return cfR_.RewardTypeArr(); }  // reward per stage
    const std::vector<int>& RewardParamArr() const { return cfR_.RewardParamArr(); }  // reward item per stage
    const std::vector<int>& AmountArr() const { return cfR_.AmountArr(); }            // amount per stage
    int LastRequire() const;     // the final target (0 for a row without stages)
    int GetCurRequire() const;   // the target of the current stage (the last one once all are claimed)
    int StageCount() const { return static_cast<int>(RequireArr().size()); }  // stages of the row
    bool IsComplete() const { return data_.rewardIndex >= StageCount(); }     // every stage claimed

    eng::Event<const AllMissionData&> OnDataChange;  // the stored entry changed

    bool CheckStopReceive() override;                    // progress at the final target
    void OnReceiveParam(const MissionParam&) override;   // +1, unless the kind counts otherwise
    std::string GetDescription() override;               // "_param" = the current target
    bool CanGo() override { return true; }               // every achievement offers its go button
    void OnGo() override;                                // opens goView

    // Whether the current stage can be claimed: a stage is left and its target is reached.
    bool CanClaim() const;
    // Grants the current stage's reward, moves on a stage (saved) and returns what was granted; nothing
    // (an empty list) when the stage cannot be claimed, so a second tap pays nothing.
    std::vector<MissionReward> Claim();

protected:
    // `type` the event kind counted, `langKey` the description's text, `goView` the go button's view.
    AllMission(const AllMissionCfR& cfR, MissionKind type, std::string langKey, std::string goView);

    void AddProgress(int amount);  // progress + amount, clamped to 0..LastRequire, written deferred
    void SetProgress(int value);   // progress = value clamped to 0..LastRequire, written deferred
    int IntParam(size_t i) const;  // IntParamArr()[i], 0 when the row has fewer

    const std::string langKey;        // the description's language key
    const LanguageCfR* langCfR;       // its text, none when the table lacks it
    const std::string goView;         // the view the go button opens

private:
    const AllMissionCfR& cfR_;
    AllMissionData data_;
    eng::Subscription entryListener_;
    std::string entryPath_;
};

}  // namespace orbitwing
