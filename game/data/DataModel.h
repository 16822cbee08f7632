#pragma once
// Holds the player document for the whole run and stores it as JSON text under the preference key
// "DATA". Reads and writes go by "/" paths of field names; every write raises the path's change
// notification (DataTrigger). Plain writes are saved at once; a dictionary write may be deferred
// (isDirty) until the next save.
//
// Safety of the stored progress:
//  - the preference store commits every write atomically and durably;
//  - after each successful load the text just read is kept under "DATA_bak", so a previous good
//    document is always beside the current one;
//  - a "DATA" that is not a text holding a JSON object is kept aside (as text) under "DATA_corrupt_N"
//    (the first free N, never overwritten) and logged; the game goes on with "DATA_bak", or failing that
//    a new document;
//  - a member of the wrong form, or a number out of its field's range, takes its new-player value
//    (logged) and the text is kept aside too; such a text never becomes the backup;
//  - when the store cannot keep what is written (a data folder that cannot be written, a full disk), the
//    log says the progress will be lost and CanKeepProgress() is false, for the game to tell the player;
//  - a document from an older table set gains the entries of the rows added since (new ship, booster,
//    box, achievement), and any member it lacks takes its new-player value; stored values stay as they are.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldPath.h"
#include "game/data/DataTrigger.h"
#include "game/data/PlayerData.h"

namespace eng {
class IPrefsStore;
}

namespace orbitwing {

class ConfigTables;

class DataModel {
public:
    static constexpr const char* kDataKey = "DATA";              // the stored document
    static constexpr const char* kBackupKey = "DATA_bak";        // the last document read successfully
    static constexpr const char* kCorruptPrefix = "DATA_corrupt_";  // unreadable texts, kept aside

    // How the document of this run came to be.
    enum class LoadOutcome {
        None,                // nothing loaded or created yet
        Loaded,              // "DATA" read as stored
        Created,             // nothing was stored: a new player
        RestoredFromBackup,  // "DATA" unreadable; "DATA_bak" used
        StartedOver,         // "DATA" unreadable and no readable backup: a new document
    };

    // The model keeps both references for its whole life; `tables` must be loaded.
    DataModel(eng::IPrefsStore& prefs, const ConfigTables& tables);

    // Loads; when nothing was stored (or nothing readable), builds and saves the new-player document and
    // returns true.
    bool CreateData();
    // Reads "DATA" (with the recovery above), adds entries for new table rows, runs CheckLoginData and
    // saves what changed. False when there is no usable document.
    bool LoadData();
    // Writes the document under "DATA" and clears isDirty.
    void SaveData();
    // Saves when a deferred write is pending (logs "FLUSH DATA").
    void FlushData();
    // Day roll-over, once per start: whether the last claim or reset was on another day is decided first,
    // before anything changes, by the current zone's date (a change of zone within the day claimed is no
    // new day). On a new day: a used-up calendar restarts at day 0 as of today ("Reset Login Reward"),
    // and today's reward, daily missions, their claim count and milestone claims are cleared. Saves when
    // anything changed.
    void CheckLoginData();

    // The live field at `path`, or nullptr (logged) when the path names no field of type T.
    template <class T>
    T* ReadData(std::string_view path) {
        T* field = eng::FieldPath::Get<T>(playerData, path);
        if (!field) PathError(path);
        return field;
    }
    // Sets the field at `path`, notifies `path`, then saves. False (logged, nothing changed) for a bad path.
    template <class T>
    bool UpdateData(std::string_view path, const T& value) {
        T* field = ReadData<T>(path);
        if (!field) return false;
        if (field != &value) *field = value;
        DataTrigger::TriggerValueChange(path, *field);
        SaveData();
        return true;
    }
    // The live entry under `key` of the dictionary at `pathDic`, or nullptr.
    template <class T>
    T* ReadDataDictionary(std::string_view pathDic, std::string_view key) {
        eng::OrderedMap<T>* dict = ReadData<eng::OrderedMap<T>>(pathDic);
        return dict ? dict->Find(key) : nullptr;
    }
    // Stores `value` under `key` (an existing entry keeps its place, a new one goes last), notifies
    // `pathDic` with the dictionary and then `pathDic/key` with the entry; saves when `isFlush`, else
    // leaves the write pending (isDirty).
    template <class T>
    bool UpdateDataDictionary(std::string_view pathDic, std::string_view key, const T& value, bool isFlush) {
        eng::OrderedMap<T>* dict = ReadData<eng::OrderedMap<T>>(pathDic);
        if (!dict) return false;
        T& stored = (*dict)[key];
        if (&stored != &value) stored = value;
        DataTrigger::TriggerValueChange(pathDic, *dict);
        DataTrigger::TriggerValueChange(std::string(pathDic) + "/" + std::string(key), stored);
        if (isFlush) SaveData();
        else isDirty = true;
        return true;
    }

    // The stored text of a document: compact JSON, members in document order.
    static std::string ToText(PlayerData& data);
    // Reads a stored text over `into` (which holds the values a missing member keeps). False, with
    // `error` saying why, when the text is not a JSON object; members of the wrong form, and numbers
    // their field cannot hold, are listed in `warnings` by path and keep the value they had in `into`.
    static bool FromText(std::string_view text, PlayerData& into, std::string& error, std::vector<std::string>& warnings);

    LoadOutcome loadOutcome() const { return outcome_; }   // how this run's document came to be
    // False while saves do not reach lasting storage: this session's progress will be lost.
    bool CanKeepProgress() const;
    bool wasNewDay() const { return newDay_; }              // the last CheckLoginData found a new day
    bool wasCalendarReset() const { return calendarReset_; }  // ... and restarted the used-up calendar

    PlayerData playerData;  // the document
    bool isDirty = false;   // a deferred write is not saved yet

private:
    bool Load();
    // "DATA" is unreadable: keeps `text` aside, logs `error`, and goes on with the backup if it reads.
    bool Recover(const std::string& text, const std::string& error);
    bool ReadStored(const std::string& text, PlayerData& into, bool& lostMembers, std::string& error);
    // Logs once each time saves stop reaching the store.
    void WarnWhenNotKept();
    // The new-player document as of today.
    PlayerData NewPlayer() const;
    // Entries for new table rows and the day roll-over; true when the document changed.
    bool AfterLoad();
    bool RollOverDay();
    std::string KeepAside(const std::string& text);
    void PathError(std::string_view path) const;

    eng::IPrefsStore& prefs_;
    const ConfigTables& tables_;
    LoadOutcome outcome_ = LoadOutcome::None;
    bool newDay_ = false;
    bool calendarReset_ = false;
    bool warnedNotKept_ = false;
};

}  // namespace orbitwing
