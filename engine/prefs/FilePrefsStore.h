#pragma once
// The desktop preference store: one JSON object in <dataDir>/prefs.json, values text or ints, keys in the
// order they were first set. The player's whole progress lives here, so every Set and Delete is written
// through before it returns, atomically and durably:
//   1. the new text goes to prefs.json.tmp, which is fsync'ed;
//   2. the current prefs.json becomes prefs.json.bak (a hard link, or a durable copy where links fail),
//      replaced atomically, so a previous good copy always exists;
//   3. prefs.json.tmp is renamed over prefs.json and the directory is fsync'ed.
// A kill at any point leaves either the old or the new prefs.json whole. On open, a leftover .tmp is
// ignored (it was never committed); a prefs.json that cannot be read or is not a JSON object is moved aside
// to prefs.json.corrupt-N (the first free N, never overwritten), the error is logged, and prefs.json.bak is
// loaded if it parses, otherwise the store starts empty. A directory that cannot be written (read-only,
// or a file in its place) is found on open, not at the first lost write, and logged; IsWritable says so
// until a write succeeds. Logs name keys and files only, never values.
// POSIX file calls (Linux, Android, the browser's file system).
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/IPrefsStore.h"

namespace eng {

class FilePrefsStore final : public IPrefsStore {
public:
    // What opening found, so the game can tell the player when progress was restored or lost.
    enum class OpenOutcome {
        Loaded,              // prefs.json read as it was
        Fresh,               // nothing stored yet
        RestoredFromBackup,  // prefs.json missing or damaged; prefs.json.bak loaded and committed again
        StartedEmpty,        // prefs.json damaged and no readable backup
    };

    // Creates the directory (with its parents) when missing, then loads and recovers as described above.
    explicit FilePrefsStore(std::filesystem::path dataDir);

    bool HasKey(std::string_view key) const override;
    // The text under the key; none when the key is missing or holds a number.
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // The int under the key; the default when the key is missing, holds text or does not fit an int.
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    // Retries a write that failed earlier (full disk); otherwise nothing to do.
    void Save() override;
    // Text as it is; any other value in its JSON form.
    std::optional<std::string> GetAsText(std::string_view key) const override;
    // False when opening found the directory unwritable or the last write failed; true again after a
    // write succeeds.
    bool IsWritable() const override { return writable_; }

    const std::filesystem::path& FilePath() const { return file_; }  // <dataDir>/prefs.json
    bool HasUnsavedChanges() const { return dirty_; }                 // the last write did not commit
    OpenOutcome outcome() const { return outcome_; }                  // what opening found

    // Test hook, run once the new text is durable in prefs.json.tmp, just before the rename that commits
    // it. Returning false abandons the write there, as a crash would: the tmp file stays behind.
    void SetBeforeCommitHook(std::function<bool()> hook) { beforeCommit_ = std::move(hook); }

private:
    void Load();
    void Commit(std::string_view changedKey);
    bool KeepBackup(std::string& error);

    std::filesystem::path dir_, file_, tmp_, bak_;
    nlohmann::ordered_json data_ = nlohmann::ordered_json::object();
    bool dirty_ = false;
    bool writable_ = true;
    OpenOutcome outcome_ = OpenOutcome::Fresh;
    std::function<bool()> beforeCommit_;
};

}  // namespace eng
