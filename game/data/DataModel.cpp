#include "game/data/DataModel.h"

#include "engine/app/Engine.h"
#include "engine/app/WallClock.h"
#include "engine/prefs/IPrefsStore.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "game/config/ConfigTables.h"
#include "game/data/PlayerDataDefaults.h"

namespace orbitwing {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Whether `now` is on a new day since `last`, the local midnight of the last claim in the zone it was
// made in. In one zone that is another date. After a change of zone both must hold: the date here differs
// and the day claimed is over where it was claimed. So a start at the same moment in a zone to the west
// gives no second login reward, and a daylight-saving shift neither adds nor skips a day.
bool IsNewDay(const eng::LocalDateTime& last, const eng::LocalDateTime& now) {
    if (eng::LocalDateTime::SameLocalDate(last, now)) return false;
    const int64_t dayStart = last.LocalMidnight().unixSeconds;
    return now.unixSeconds < dayStart || now.unixSeconds >= dayStart + kSecondsPerDay;
}

}  // namespace

DataModel::DataModel(eng::IPrefsStore& prefs, const ConfigTables& tables) : prefs_(prefs), tables_(tables) {}

PlayerData DataModel::NewPlayer() const {
    return PlayerDataDefaults::NewPlayer(tables_, eng::WallClock::Today(), eng::Engine::Current().info().languageCode);
}

std::string DataModel::ToText(PlayerData& data) { return eng::JsonWriter::Write(data).dump(); }

bool DataModel::FromText(std::string_view text, PlayerData& into, std::string& error,
                         std::vector<std::string>& warnings) {
    eng::Json json = eng::Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "it is not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "it is not a JSON object";
        return false;
    }
    warnings = eng::JsonReader::Read(json, into);
    return true;
}

bool DataModel::ReadStored(const std::string& text, PlayerData& into, bool& lostMembers, std::string& error) {
    into = NewPlayer();
    std::vector<std::string> warnings;
    if (!FromText(text, into, error, warnings)) return false;
    for (const std::string& w : warnings) eng::Log::Warning("Player data: " + w + "; the new-player value is used");
    lostMembers = !warnings.empty();
    return true;
}

std::string DataModel::KeepAside(const std::string& text) {
    std::string key;
    for (int n = 1;; ++n) {
        key = kCorruptPrefix + std::to_string(n);
        if (!prefs_.HasKey(key)) break;
    }
    prefs_.SetString(key, text);
    return key;
}

bool DataModel::LoadData() {
    const bool loaded = Load();
    WarnWhenNotKept();
    return loaded;
}

bool DataModel::Load() {
    std::optional<std::string> text = prefs_.GetString(kDataKey);
    if (!text) {
        if (!prefs_.HasKey(kDataKey)) return false;
        // A number or an object where the text belongs is as unreadable as a damaged text.
        return Recover(prefs_.GetAsText(kDataKey).value_or(""), "it is not a text");
    }

    PlayerData read;
    bool lostMembers = false;
    std::string error;
    if (ReadStored(*text, read, lostMembers, error)) {
        if (lostMembers) {
            // The document is used, but saving it would drop what could not be read.
            std::string aside = KeepAside(*text);
            eng::Log::Warning("Player data: the stored text is kept as \"" + aside + "\"");
        } else if (prefs_.GetString(kBackupKey) != text) {
            prefs_.SetString(kBackupKey, *text);
        }
        playerData = std::move(read);
        isDirty = false;
        outcome_ = LoadOutcome::Loaded;
        // Saved again when mended, rolled over, or when members it lacked took their new-player values.
        bool changed = AfterLoad();
        if (changed || lostMembers || ToText(playerData) != *text) SaveData();
        return true;
    }

    return Recover(*text, error);
}

bool DataModel::Recover(const std::string& text, const std::string& error) {
    std::string aside = KeepAside(text);
    eng::Log::Error("Player data: the saved progress could not be read (" + error + "); the text is kept as \"" +
                    aside + "\"");
    PlayerData read;
    bool lostMembers = false;
    std::optional<std::string> backup = prefs_.GetString(kBackupKey);
    std::string backupError = "there is none";
    if (backup && ReadStored(*backup, read, lostMembers, backupError)) {
        eng::Log::Warning("Player data: the previous good copy (\"" + std::string(kBackupKey) + "\") is used");
        if (lostMembers) {
            // What of the copy could not be read must not vanish when a later load refreshes the backup.
            eng::Log::Warning("Player data: the previous copy is kept as \"" + KeepAside(*backup) + "\"");
        }
        playerData = std::move(read);
        isDirty = false;
        outcome_ = LoadOutcome::RestoredFromBackup;
        AfterLoad();
        SaveData();
        return true;
    }
    eng::Log::Error("Player data: no earlier copy could be read either (" + backupError + "); new progress is started");
    outcome_ = LoadOutcome::StartedOver;
    return false;
}

bool DataModel::CreateData() {
    if (LoadData()) return false;
    playerData = NewPlayer();
    if (outcome_ == LoadOutcome::None) outcome_ = LoadOutcome::Created;
    newDay_ = false;
    calendarReset_ = false;
    SaveData();
    return true;
}

void DataModel::SaveData() {
    prefs_.SetString(kDataKey, ToText(playerData));
    isDirty = false;
    WarnWhenNotKept();
}

bool DataModel::CanKeepProgress() const { return prefs_.IsWritable(); }

void DataModel::WarnWhenNotKept() {
    const bool kept = CanKeepProgress();
    if (!kept && !warnedNotKept_)
        eng::Log::Error("Player data: progress cannot be saved on this device; what is played from now on will be "
                        "lost when the game closes");
    warnedNotKept_ = !kept;
}

void DataModel::FlushData() {
    if (!isDirty) return;
    eng::Log::Info("FLUSH DATA");
    SaveData();
}

bool DataModel::AfterLoad() {
    std::vector<std::string> added = PlayerDataDefaults::AddMissingEntries(playerData, tables_);
    if (!added.empty()) {
        std::string list;
        for (const std::string& path : added) list += (list.empty() ? "" : ", ") + path;
        eng::Log::Info("Player data: entries added for new table rows: " + list);
    }
    bool rolled = RollOverDay();
    return rolled || !added.empty();
}

bool DataModel::RollOverDay() {
    LoginData& login = playerData.login;
    const eng::LocalDateTime now = eng::WallClock::Now();
    const eng::LocalDateTime today = now.LocalMidnight();
    // Decided once, before either step below moves lastLoginDate.
    newDay_ = IsNewDay(login.lastLoginDate, now);
    calendarReset_ = false;
    if (!newDay_) return false;
    if (login.currentReward >= static_cast<int>(tables_.dailyReward.RecordCount())) {
        eng::Log::Info("Reset Login Reward");
        login.currentReward = 0;
        login.lastLoginDate = today;
        calendarReset_ = true;
    }
    login.isTodayRewarded = false;
    playerData.dailyMissions.clear();
    playerData.clearedDailyMission = 0;
    playerData.rewardCountIndex.clear();
    return true;
}

void DataModel::CheckLoginData() {
    if (RollOverDay()) SaveData();
}

void DataModel::PathError(std::string_view path) const {
    eng::Log::Error("Player data: no field of that type at \"" + std::string(path) + "\"");
}

}  // namespace orbitwing
