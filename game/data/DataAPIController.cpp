/*
 * Turns game actions on the player's progress into reads and writes of one DataModel, each
 * addressed by a path string such as "gold" or "setting/lang". InitData has to run first, because
 * every operation reaches the data through the model it creates; until then reads yield zero,
 * false, null or another default, and writes do nothing. Single values go through ReadData and
 * UpdateData, while entries kept by id go through the dictionary calls with a key made by
 * DataTrigger::ToKey. Entry changes follow one pattern: fetch a pointer to the entry, change it in
 * place, then write it back under the same key. The application hooks at the top only flush, so
 * writes left pending are saved before the game may stop.
 */
#include "game/data/DataAPIController.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/app/WallClock.h"
#include "engine/base/Log.h"
#include "game/config/BoosterCfR.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataTracking.h"

namespace orbitwing {

namespace {
constexpr int64_t kSpinWaitSeconds = 28800;  // the wheel's 8-hour wait
}

// The order matters: the model exists and CreateData has finished before the callback runs, so the
// callback may already use the other operations. An empty callback is allowed. A second call
// destroys the previous model.
void DataAPIController::InitData(const std::function<void()>& callback) {
    dataModel_ = std::make_unique<DataModel>(*eng::Engine::Current().platform().prefs, ConfigManager::ins());
    dataModel_->CreateData();
    if (callback) callback();
}

// Logs a use before InitData but still returns null instead of stopping, so callers test the
// result before following it.
DataModel* DataAPIController::Model() {
    if (!dataModel_) eng::Log::Error("DataAPIController: the player data is used before InitData");
    return dataModel_.get();
}

// Looks up an entry that is expected to exist, so a missing one is logged with its path and key. A
// non-null result also proves that the model exists, which is why callers then use Model()->
// without testing it again. Getters for entries that may rightly be absent, such as GetLevelData,
// read the model directly and log nothing about the entry.
template <class T>
T* DataAPIController::Entry(const char* pathDic, int id) {
    DataModel* model = Model();
    if (!model) return nullptr;
    T* entry = model->ReadDataDictionary<T>(pathDic, DataTrigger::ToKey(id));
    if (!entry) eng::Log::Error(std::string("DataAPIController: no entry ") + pathDic + "/" + DataTrigger::ToKey(id));
    return entry;
}

// Tests the member itself rather than calling Model(), so a pause or quit before InitData passes
// without an error in the log.
void DataAPIController::FlushData() {
    if (dataModel_) dataModel_->FlushData();
}

// True before InitData as well: with no model there is no progress to lose yet, so the player is
// not warned.
bool DataAPIController::CanKeepProgress() { return !dataModel_ || dataModel_->CanKeepProgress(); }

void DataAPIController::OnDisable() { FlushData(); }
// Only the change into pause saves; resuming does nothing. OnAppFocus does the same when focus is
// lost.
void DataAPIController::OnAppPause(bool paused) {
    if (paused) FlushData();
}
void DataAPIController::OnAppFocus(bool focused) {
    if (!focused) FlushData();
}
void DataAPIController::OnAppQuit() { FlushData(); }

// ---- Currencies and progress

namespace {
// A missing model or value reads as 0, so callers cannot tell it from a stored 0.
int ReadInt(DataModel* model, const char* path) {
    const int32_t* v = model ? model->ReadData<int32_t>(path) : nullptr;
    return v ? *v : 0;
}
// value + amount, held at the limit of a stored whole number instead of overflowing (logged).
int32_t Sum(int32_t value, int amount, const char* what) {
    // The addition is done in 64 bits, because overflowing a signed 32-bit sum is undefined
    // behaviour. For example, 2147483647 + 1 gives 2147483648 here, which fails the range test
    // below and is returned as 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum >= INT32_MIN && sum <= INT32_MAX) return static_cast<int32_t>(sum);
    eng::Log::Warning(std::string("DataAPIController: ") + what + " is held at its limit");
    // Out of range, the sign of the sum tells which limit was passed.
    return sum > 0 ? INT32_MAX : INT32_MIN;
}
// Changes only a value that can already be read; a missing one is not created. The path doubles as
// the name in the limit warning.
void AddToInt(DataModel* model, const char* path, int amount) {
    if (int32_t* v = model ? model->ReadData<int32_t>(path) : nullptr)
        model->UpdateData<int32_t>(path, Sum(*v, amount, path));
}
}  // namespace

int DataAPIController::GetGold() { return ReadInt(Model(), "gold"); }
void DataAPIController::UpdateGold(int amount) { AddToInt(Model(), "gold", amount); }
int DataAPIController::GetCrystal() { return ReadInt(Model(), "crystal"); }
void DataAPIController::UpdateCrystal(int amount) { AddToInt(Model(), "crystal", amount); }
int DataAPIController::GetStar() { return ReadInt(Model(), "star"); }
void DataAPIController::UpdateStar(int amount) { AddToInt(Model(), "star", amount); }
int DataAPIController::GetCurrentLevel() { return ReadInt(Model(), "currentLevel"); }

// Winning an older level again must not unlock anything: with the current level at 5, passing 5
// stores 6, while passing 3 changes nothing.
void DataAPIController::UpdateCurrentLevel(int level) {
    if (DataModel* model = Model(); model && level == GetCurrentLevel())
        model->UpdateData<int32_t>("currentLevel", level + 1);
}

LevelData* DataAPIController::GetLevelData(int id) {
    DataModel* model = Model();
    return model ? model->ReadDataDictionary<LevelData>("levels", DataTrigger::ToKey(id)) : nullptr;
}

bool DataAPIController::UpdateLevelData(int id, int newScore, int newStar) {
    DataModel* model = Model();
    if (!model) return false;
    // Stands in for the entry before the first win. Its zeros let the comparisons below treat any
    // positive score or star as an improvement.
    LevelData fresh{id, 0, 0};
    LevelData* entry = GetLevelData(id);
    LevelData& data = entry ? *entry : fresh;
    // Score and star are kept separately, so the stored pair may come from different runs: a best
    // of 900 with 2 stars followed by 1200 with 1 star leaves 1200 with 2 stars.
    if (newScore > data.score) data.score = newScore;
    if (newStar > data.star) {
        // Only the gain is added to the total, and it must be worked out before data.star is
        // overwritten. Going from 1 star to 3 adds 2, so replays never count the same star twice.
        UpdateStar(newStar - data.star);
        data.star = newStar;
    }
    // Runs even when nothing improved. On a first win this is the step that stores the entry,
    // since until now the result was only in the local `fresh`.
    model->UpdateDataDictionary("levels", DataTrigger::ToKey(id), data, true);
    return true;
}

// ---- Ships and robots

ShipData* DataAPIController::GetShipData(int id) {
    DataModel* model = Model();
    return model ? model->ReadDataDictionary<ShipData>("ships", DataTrigger::ToKey(id)) : nullptr;
}

// Only raises the level and clears the advert count; no price is taken here, so payment or the
// advert requirement is the caller's to settle first.
bool DataAPIController::UpShipDamage(int id) {
    ShipData* ship = Entry<ShipData>("ships", id);
    if (!ship) return false;
    ship->dmgLv += 1;
    ship->adsDmg = 0;
    Model()->UpdateDataDictionary("ships", DataTrigger::ToKey(id), *ship, true);
    // The middle argument tells the three ship events apart: 0 here, 1 in UpShipUpgrade and 2 in
    // UnlockShip. The level has already been raised, so the new one is reported.
    DataTracking::PlaneUpgrade(id, 0, ship->dmgLv);
    return true;
}

// Counts without comparing against a requirement, unlike AddBoxAds. The caller decides when the
// count suffices and calls UpShipDamage, which clears it.
void DataAPIController::UpShipDamageAds(int id) {
    if (ShipData* ship = Entry<ShipData>("ships", id)) {
        ship->adsDmg += 1;
        Model()->UpdateDataDictionary("ships", DataTrigger::ToKey(id), *ship, true);
    }
}

bool DataAPIController::UpShipUpgrade(int id) {
    ShipData* ship = Entry<ShipData>("ships", id);
    if (!ship) return false;
    ship->upgradeLv += 1;
    // Clears only this track's adverts; the count toward the next power level is kept apart in
    // adsDmg and stays.
    ship->adsUpgrade = 0;
    Model()->UpdateDataDictionary("ships", DataTrigger::ToKey(id), *ship, true);
    DataTracking::PlaneUpgrade(id, 1, ship->dmgLv);
    return true;
}

void DataAPIController::UpShipUpgradeAds(int id) {
    if (ShipData* ship = Entry<ShipData>("ships", id)) {
        ship->adsUpgrade += 1;
        Model()->UpdateDataDictionary("ships", DataTrigger::ToKey(id), *ship, true);
    }
}

bool DataAPIController::UnlockShip(int id) {
    ShipData* ship = Entry<ShipData>("ships", id);
    // A ship already unlocked leaves before the write, so it is neither saved nor tracked a second
    // time.
    if (!ship || ship->isUnlock) return false;
    ship->isUnlock = true;
    Model()->UpdateDataDictionary("ships", DataTrigger::ToKey(id), *ship, true);
    DataTracking::PlaneUpgrade(id, 2, ship->dmgLv);
    return true;
}

RobotData* DataAPIController::GetRobotData(int id) {
    DataModel* model = Model();
    if (!model) return nullptr;
    const std::string key = DataTrigger::ToKey(id);
    if (RobotData* robot = model->ReadDataDictionary<RobotData>("robots", key)) return robot;
    model->UpdateDataDictionary("robots", key, RobotData{id, 0, 0}, true);
    // Read again after the write so that the caller gets the model's own entry, not the temporary
    // it was made from.
    return model->ReadDataDictionary<RobotData>("robots", key);
}

void DataAPIController::AddRobotCard(int id, int amount) {
    if (RobotData* robot = GetRobotData(id)) {
        // Goes through Sum so that a large grant stops at the 32-bit limit instead of overflowing.
        robot->card = Sum(robot->card, amount, "robot cards");
        UpdateRobotData(*robot);
    }
}

void DataAPIController::UpdateRobotData(const RobotData& data) {
    if (DataModel* model = Model()) model->UpdateDataDictionary("robots", DataTrigger::ToKey(data.id), data, true);
}

// ---- Boosters and boxes

BoosterData* DataAPIController::GetBoosterData(int id) {
    DataModel* model = Model();
    return model ? model->ReadDataDictionary<BoosterData>("boosters", DataTrigger::ToKey(id)) : nullptr;
}

void DataAPIController::AddBooster(int id, int amount) {
    if (BoosterData* booster = Entry<BoosterData>("boosters", id)) {
        // The floor applies after the sum: using a booster with a stock of 0 gives -1, which is
        // stored as 0.
        booster->amount = std::max(0, Sum(booster->amount, amount, "booster stock"));
        Model()->UpdateDataDictionary("boosters", DataTrigger::ToKey(id), *booster, true);
    }
}

void DataAPIController::UseBooster(int id) { AddBooster(id, -1); }

bool DataAPIController::BuyBooster(const BoosterCfR& cfR) {
    BoosterData* booster = Entry<BoosterData>("boosters", cfR.Id());
    // Both conditions are settled before anything changes, so a refused purchase leaves stock and
    // gold as they were. Gold equal to the price is enough.
    if (!booster || GetGold() < cfR.Price()) return false;
    booster->amount = std::max(0, Sum(booster->amount, cfR.Amount(), "booster stock"));
    Model()->UpdateDataDictionary("boosters", DataTrigger::ToKey(cfR.Id()), *booster, true);
    // The price is taken as a negative amount through the same path as earnings, so a change of
    // gold is notified as usual.
    UpdateGold(-cfR.Price());
    return true;
}

BoxData* DataAPIController::GetBoxData(int id) {
    DataModel* model = Model();
    return model ? model->ReadDataDictionary<BoxData>("boxes", DataTrigger::ToKey(id)) : nullptr;
}

void DataAPIController::AddBox(int id, int amount) {
    if (BoxData* box = Entry<BoxData>("boxes", id)) {
        box->amount = Sum(box->amount, amount, "box stock");
        Model()->UpdateDataDictionary("boxes", DataTrigger::ToKey(id), *box, true);
    }
}

void DataAPIController::AddBoxAds(int id, int boxRequire) {
    if (BoxData* box = Entry<BoxData>("boxes", id)) {
        box->ads += 1;
        // With boxRequire at 3 and 2 adverts counted, the next one makes 3, adds a box and sets
        // the count to 0. Using >= means that a requirement lowered below the stored count still
        // pays out on the next advert.
        if (box->ads >= boxRequire) {
            box->amount += 1;
            box->ads = 0;
        }
        // Written once after both cases, so the new count and any box it earned are saved
        // together.
        Model()->UpdateDataDictionary("boxes", DataTrigger::ToKey(id), *box, true);
    }
}

// ---- Spin wheel

void DataAPIController::UseSpin() {
    if (DataModel* model = Model()) model->UpdateData<int64_t>("lastSpinTime", eng::WallClock::UnixNow());
}

void DataAPIController::RestartSpin() {
    // Moves the stored time back instead of clearing it: a last spin at 100000 becomes 71200.
    // Since that spin was not later than now, at least the full wait has then passed.
    if (DataModel* model = Model()) model->UpdateData<int64_t>("lastSpinTime", GetSpinTime() - kSpinWaitSeconds);
}

int64_t DataAPIController::GetSpinTime() {
    // Checks the member directly because asking before InitData is allowed here and should not log
    // an error.
    if (!dataModel_) return 0;
    const int64_t* t = dataModel_->ReadData<int64_t>("lastSpinTime");
    return t ? *t : 0;
}

// ---- Login calendar

LoginData* DataAPIController::GetLoginData() {
    DataModel* model = Model();
    return model ? model->ReadData<LoginData>("login") : nullptr;
}

void DataAPIController::SetLoginData(const LoginData& data) {
    if (DataModel* model = Model()) model->UpdateData("login", data);
}

void DataAPIController::CheckDailyReward() {
    LoginData* login = GetLoginData();
    // The flag makes a second call on the same day harmless. Nothing here clears it again; a new
    // day has to be prepared through SetLoginData.
    if (!login || login->isTodayRewarded) return;
    login->isTodayRewarded = true;
    login->lastLoginDate = eng::WallClock::Today();
    login->currentReward += 1;
    SetLoginData(*login);
}

// ---- Missions

AllMissionData* DataAPIController::GetAllMissionById(int id) {
    DataModel* model = Model();
    return model ? model->ReadDataDictionary<AllMissionData>("allMissions", DataTrigger::ToKey(id)) : nullptr;
}

void DataAPIController::UpdateAllMission(const AllMissionData& data) {
    // The final false defers the save, so progress reaches storage with the next save. Claims pass
    // true.
    if (DataModel* model = Model()) model->UpdateDataDictionary("allMissions", DataTrigger::ToKey(data.id), data, false);
}

void DataAPIController::GetAllMissionReward(int id) {
    AllMissionData* mission = Entry<AllMissionData>("allMissions", id);
    if (!mission) return;
    // Tracked before the increment so that the report names the stage being claimed: the first
    // claim reports 0 and stores 1.
    DataTracking::AchievementClaim(id, mission->rewardIndex);
    mission->rewardIndex += 1;
    Model()->UpdateDataDictionary("allMissions", DataTrigger::ToKey(id), *mission, true);
}

eng::OrderedMap<DailyMissionData>* DataAPIController::GetAllDailyMissionData() {
    DataModel* model = Model();
    return model ? model->ReadData<eng::OrderedMap<DailyMissionData>>("dailyMissions") : nullptr;
}

void DataAPIController::SetAllDailyMissionData(const eng::OrderedMap<DailyMissionData>& dict) {
    // Writes the whole map under the dictionary's own path, so missions absent from `dict` are
    // gone afterwards.
    if (DataModel* model = Model()) model->UpdateData("dailyMissions", dict);
}

DailyMissionData* DataAPIController::GetDailyMissionDataById(int id) {
    DataModel* model = Model();
    return model ? model->ReadDataDictionary<DailyMissionData>("dailyMissions", DataTrigger::ToKey(id)) : nullptr;
}

void DataAPIController::UpdateDailyMission(const DailyMissionData& data) {
    if (DataModel* model = Model())
        model->UpdateDataDictionary("dailyMissions", DataTrigger::ToKey(data.id), data, false);
}

void DataAPIController::GetDailyMissionReward(int id) {
    DailyMissionData* mission = Entry<DailyMissionData>("dailyMissions", id);
    if (!mission) return;
    mission->isReward = true;
    Model()->UpdateDataDictionary("dailyMissions", DataTrigger::ToKey(id), *mission, true);
    // Counted before tracking, so the reported number includes this claim: the first of the day
    // reports 1.
    AddClearedDM();
    DataTracking::DailyMissionClaim(id, GetClearedDM());
}

int DataAPIController::GetClearedDM() { return ReadInt(Model(), "clearedDailyMission"); }
void DataAPIController::AddClearedDM() { AddToInt(Model(), "clearedDailyMission", 1); }

const std::vector<int32_t>& DataAPIController::GetRewardCountIndex() {
    // Gives the returned reference something lasting to point at when there is no model or list.
    static const std::vector<int32_t> none;
    DataModel* model = Model();
    const std::vector<int32_t>* list = model ? model->ReadData<std::vector<int32_t>>("rewardCountIndex") : nullptr;
    return list ? *list : none;
}

void DataAPIController::AddRewardCountIndex(int id) {
    DataModel* model = Model();
    std::vector<int32_t>* list = model ? model->ReadData<std::vector<int32_t>>("rewardCountIndex") : nullptr;
    if (!list) return;
    // Appends without looking for the id, so callers check GetRewardCountIndex first if an id must
    // appear once.
    list->push_back(id);
    model->UpdateData("rewardCountIndex", *list);
}

// ---- Endless and boss modes

EndlessData* DataAPIController::GetEndlessData() {
    DataModel* model = Model();
    return model ? model->ReadData<EndlessData>("endlessData") : nullptr;
}

void DataAPIController::UpdateEndlessBest(int best) {
    EndlessData* endless = GetEndlessData();
    // An equal wave counts as no improvement, so it causes no write or notification.
    if (!endless || best <= endless->bestWave) return;
    endless->bestWave = best;
    Model()->UpdateData("endlessData", *endless);
}

bool DataAPIController::UpdateEndlessReward(int id) {
    EndlessData* endless = GetEndlessData();
    if (!endless) return false;
    auto& received = endless->receivedRewards;
    // The list of claimed ids is the guard against paying twice: an id already in it returns false
    // before any change, so the caller should grant the reward only on true.
    if (std::find(received.begin(), received.end(), id) != received.end()) return false;
    received.push_back(id);
    Model()->UpdateData("endlessData", *endless);
    return true;
}

BossModeData* DataAPIController::GetBossModeData(int id) {
    DataModel* model = Model();
    if (!model) return nullptr;
    const std::string key = DataTrigger::ToKey(id);
    if (BossModeData* boss = model->ReadDataDictionary<BossModeData>("bossModes", key)) return boss;
    // First access stores an entry with 0 wins paid, then reads it back so that the caller holds
    // the model's entry rather than a temporary.
    model->UpdateDataDictionary("bossModes", key, BossModeData{id, 0}, true);
    return model->ReadDataDictionary<BossModeData>("bossModes", key);
}

void DataAPIController::UpdateBossModeData(const BossModeData& data) {
    if (DataModel* model = Model()) model->UpdateDataDictionary("bossModes", DataTrigger::ToKey(data.id), data, true);
}

// ---- Settings

namespace {
bool ReadBool(DataModel* model, const char* path) {
    const bool* v = model ? model->ReadData<bool>(path) : nullptr;
    // A missing value reads as false, so an unreadable unlock flag means locked.
    return v && *v;
}
void WriteBool(DataModel* model, const char* path, bool value) {
    if (model) model->UpdateData<bool>(path, value);
}
// Sets an unlock flag that is off; true only then.
bool Unlock(DataModel* model, const char* path) {
    bool* flag = model ? model->ReadData<bool>(path) : nullptr;
    // A missing flag also gives false, so false does not prove that the mode was already open.
    if (!flag || *flag) return false;
    model->UpdateData<bool>(path, true);
    return true;
}
}  // namespace

bool DataAPIController::IsMusicOn() { return ReadBool(Model(), "setting/isMusicOn"); }
void DataAPIController::UpdateMusic(bool on) { WriteBool(Model(), "setting/isMusicOn", on); }
bool DataAPIController::IsSoundOn() { return ReadBool(Model(), "setting/isSoundOn"); }
void DataAPIController::UpdateSound(bool on) { WriteBool(Model(), "setting/isSoundOn", on); }

SupportLang DataAPIController::GetLang() {
    DataModel* model = Model();
    const SupportLang* lang = model ? model->ReadData<SupportLang>("setting/lang") : nullptr;
    // English is the fallback whenever no language can be read.
    return lang ? *lang : SupportLang::EN;
}

void DataAPIController::SetLang(SupportLang code) {
    if (DataModel* model = Model()) model->UpdateData("setting/lang", code);
}

// ---- Flags and unlocks

bool DataAPIController::IsRemoveAds() { return ReadBool(Model(), "isRemoveAds"); }
// Can set the flag either way, unlike the unlocks below, which only ever turn theirs on.
void DataAPIController::SetIsRemoveAds(bool value) { WriteBool(Model(), "isRemoveAds", value); }
bool DataAPIController::IsUnlockLevelHard() { return ReadBool(Model(), "isUnlockLevelHard"); }
bool DataAPIController::UnlockLevelHard() { return Unlock(Model(), "isUnlockLevelHard"); }
bool DataAPIController::IsUnlockLevelNightmare() { return ReadBool(Model(), "isUnlockLevelNightmare"); }
bool DataAPIController::UnlockLevelNightmare() {
    if (!Unlock(Model(), "isUnlockLevelNightmare")) return false;
    eng::Log::Info("UN LOCK NIGHT MARE");
    return true;
}
bool DataAPIController::IsUnlockBossMode() { return ReadBool(Model(), "isUnlockBossMode"); }
bool DataAPIController::UnlockBossMode() { return Unlock(Model(), "isUnlockBossMode"); }
bool DataAPIController::IsUnlockEndlessMode() { return ReadBool(Model(), "isUnlockEndlessMode"); }
bool DataAPIController::UnlockEndlessMode() { return Unlock(Model(), "isUnlockEndlessMode"); }

// ---- Tutorial

int DataAPIController::GetTutorialStep() { return ReadInt(Model(), "tutorialStep"); }

namespace {
// Moves the tutorial step from `from` to `from + 1`; true only then.
bool AdvanceTutorial(DataModel* model, int from) {
    // Requires an exact match, so steps cannot be skipped or repeated: FinishTutorial2 at step 0
    // changes nothing, and FinishTutorial1 at step 2 does not move the player back to 1.
    if (!model || ReadInt(model, "tutorialStep") != from) return false;
    model->UpdateData<int32_t>("tutorialStep", from + 1);
    return true;
}
}  // namespace

bool DataAPIController::FinishTutorial1() { return AdvanceTutorial(Model(), 0); }
bool DataAPIController::FinishTutorial2() { return AdvanceTutorial(Model(), 1); }

}  // namespace orbitwing
