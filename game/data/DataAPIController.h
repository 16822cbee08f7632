#pragma once
// The one door to the player's progress: every other part of the game reads and changes the player
// document through these operations, which apply the game's progression rules (how stars add up, what
// an upgrade or a purchase changes), write through the data model and so raise the path's change
// notification. Entry operations change the live entry and write it back under its key, so the
// notification carries the changed entry.
//
// Writes are saved at once, except the mission counters (deferred until the next save). Pending writes
// are saved on menu entry (FlushData), and also when the application is paused, loses focus, quits or
// disables this controller, since a phone may kill a backgrounded game without telling it.
// Operations are valid after InitData; an id with no entry is logged and changes nothing.
#include <functional>
#include <memory>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/core/SupportLang.h"
#include "game/data/DataModel.h"

namespace orbitwing {

class BoosterCfR;

class DataAPIController : public SingletonMono<DataAPIController> {
public:
    // Creates the data model over the engine's preference store and the loaded configuration tables,
    // loads or creates the player, then calls `callback`.
    void InitData(const std::function<void()>& callback);
    // Saves a pending deferred write.
    void FlushData();
    // The model, none before InitData.
    DataModel* dataModel() { return dataModel_.get(); }
    // False while progress cannot be saved (a data folder that cannot be written, a full disk): what is
    // played now will be lost, and the game tells the player so.
    bool CanKeepProgress();

    // Currencies and progress: plain writes; amounts may be negative and are not clamped, except at the
    // limits of a stored whole number (as are card, booster and box counts).
    int GetGold();                  // gold
    void UpdateGold(int amount);    // gold + amount
    int GetCrystal();               // crystals
    void UpdateCrystal(int amount); // crystals + amount
    int GetStar();                  // stars over all levels
    void UpdateStar(int amount);    // stars + amount
    int GetCurrentLevel();          // highest normal level unlocked
    // Moves the current level on by one, only when `level` is the current level.
    void UpdateCurrentLevel(int level);
    LevelData* GetLevelData(int id);  // the level's best, none before its first win
    // Keeps the better score and the higher star (adding the difference to `star`); creates the entry on
    // the first win. Flushed.
    bool UpdateLevelData(int id, int newScore, int newStar);

    // Ships and robots: flushed entry writes.
    ShipData* GetShipData(int id);  // the ship's entry, none for an unknown id
    bool UpShipDamage(int id);     // power level + 1, its advert count back to 0; tracked
    void UpShipDamageAds(int id);  // one more advert toward the next power level
    bool UpShipUpgrade(int id);    // limit level + 1, its advert count back to 0; tracked
    void UpShipUpgradeAds(int id); // one more advert toward the next limit level
    bool UnlockShip(int id);       // true only when the ship was locked; tracked
    RobotData* GetRobotData(int id);  // the entry, created (and saved) at first access
    void AddRobotCard(int id, int amount);        // cards + amount
    void UpdateRobotData(const RobotData& data);  // writes the entry under data.id

    // Boosters and boxes: flushed entry writes.
    BoosterData* GetBoosterData(int id);  // the booster's stock, none for an unknown id
    void AddBooster(int id, int amount);  // never below 0
    void UseBooster(int id);              // one fewer, never below 0
    // Pays the record's gold price for its amount; false, changing nothing, when the gold is short.
    bool BuyBooster(const BoosterCfR& cfR);
    BoxData* GetBoxData(int id);  // the box stock, none for an unknown id
    void AddBox(int id, int amount);  // -1 spends a box; not clamped
    // One more advert toward a free box; at `boxRequire` adverts the box is given and the count restarts.
    void AddBoxAds(int id, int boxRequire);

    // Spin wheel: the Unix time of the last spin.
    void UseSpin();      // now
    void RestartSpin();  // 8 hours earlier, so the wheel's wait is over
    int64_t GetSpinTime();  // 0 before the model exists

    // Login calendar.
    LoginData* GetLoginData();                 // the login calendar
    void SetLoginData(const LoginData& data);  // writes the whole calendar
    // Claims today's login reward: marks the day, moves the calendar on. Nothing when already claimed.
    void CheckDailyReward();

    // Missions: progress writes are deferred, claims flushed.
    AllMissionData* GetAllMissionById(int id);          // an achievement's progress
    void UpdateAllMission(const AllMissionData& data);  // deferred
    void GetAllMissionReward(int id);  // one more stage claimed; tracked with the stage before
    eng::OrderedMap<DailyMissionData>* GetAllDailyMissionData();                  // today's missions
    void SetAllDailyMissionData(const eng::OrderedMap<DailyMissionData>& dict);  // replaces them, saved
    DailyMissionData* GetDailyMissionDataById(int id);      // one of today's missions, or none
    void UpdateDailyMission(const DailyMissionData& data);  // deferred
    void GetDailyMissionReward(int id);  // claimed; one more cleared today; tracked with that count
    int GetClearedDM();                                  // daily missions claimed today
    void AddClearedDM();                                 // one more claimed today
    const std::vector<int32_t>& GetRewardCountIndex();   // milestone rewards claimed today
    void AddRewardCountIndex(int id);                    // one more milestone claimed

    // Endless and boss modes.
    EndlessData* GetEndlessData();     // endless-mode progress
    void UpdateEndlessBest(int best);  // only a better wave is kept
    bool UpdateEndlessReward(int id);  // false when that reward was already claimed
    BossModeData* GetBossModeData(int id);  // the entry, created (and saved) at first access
    void UpdateBossModeData(const BossModeData& data);  // writes the entry under data.id

    // Settings.
    bool IsMusicOn();                // music setting
    void UpdateMusic(bool on);       // the sound manager follows it
    bool IsSoundOn();                // sound effects setting
    void UpdateSound(bool on);       // the sound manager follows it
    SupportLang GetLang();           // language of the texts
    void SetLang(SupportLang code);  // the texts follow it

    // Flags and unlocks: each Unlock sets its flag only when it is off and says whether it did.
    bool IsRemoveAds();               // adverts removed
    void SetIsRemoveAds(bool value);  // sets the no-adverts privilege
    bool IsUnlockLevelHard();         // HARD opened
    bool UnlockLevelHard();           // opens HARD
    bool IsUnlockLevelNightmare();    // NIGHTMARE opened
    bool UnlockLevelNightmare();      // opens NIGHTMARE (logs "UN LOCK NIGHT MARE")
    bool IsUnlockBossMode();          // boss mode opened
    bool UnlockBossMode();            // opens boss mode
    bool IsUnlockEndlessMode();       // endless mode opened
    bool UnlockEndlessMode();         // opens endless mode

    // Tutorial: 0 not finished, 1 won, 2 skipped.
    int GetTutorialStep();   // the step reached
    bool FinishTutorial1();  // 0 to 1
    bool FinishTutorial2();  // 1 to 2

    // Pending writes are saved whenever the game may be stopped without warning.
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

private:
    DataModel* Model();  // the model, logged when missing
    template <class T>
    T* Entry(const char* pathDic, int id);  // the live entry, logged when missing

    std::unique_ptr<DataModel> dataModel_;  // made by InitData
};

}  // namespace orbitwing
