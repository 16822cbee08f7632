#include "game/data/DataModel.h"

#include "engine/app/Engine.h"
#include "engine/app/WallClock.h"
#include "engine/prefs/IPrefsStore.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "game/config/ConfigTables.h"
#include "game/data/PlayerDataDefaults.h"

namespace orbitwing {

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
    std::optional<std::string> text = prefs_.GetString(kDataKey);
    if (!text) return false;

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

    std::string aside = KeepAside(*text);
    eng::Log::Error("Player data: the saved progress could not be read (" + error + "); the text is kept as \"" +
                    aside + "\"");
    std::optional<std::string> backup = prefs_.GetString(kBackupKey);
    std::string backupError = "there is none";
    if (backup && ReadStored(*backup, read, lostMembers, backupError)) {
        eng::Log::Warning("Player data: the previous good copy (\"" + std::string(kBackupKey) + "\") is used");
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
    const eng::LocalDateTime today = eng::WallClock::Today();
    // Decided once, before either step below moves lastLoginDate.
    newDay_ = !eng::LocalDateTime::SameLocalDate(login.lastLoginDate, today);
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
