/*
 * Holds the preferences in memory as one JSON object and rewrites the whole file when a change is
 * made. Getters read memory only; setters and DeleteKey edit data_ first and then go through
 * Commit, which stages the text, refreshes the backup and renames. dirty_ ties the calls together:
 * it stays true after a commit that did not finish, so the next setter, delete or Save writes
 * again. The constructor runs Load, which itself commits when it restores the backup. Failures are
 * logged and kept in flags rather than returned, and nothing here locks, so callers must not use
 * one store from several threads at once.
 */
#include "engine/prefs/FilePrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::string Name(const fs::path& p) { return p.filename().string(); }
// Reads errno, so it must run before another call can change it; the error paths in WriteDurably
// fetch the text before closing the descriptor for that reason.
std::string LastError() { return std::strerror(errno); }

// Writes the whole text to a new file and fsyncs it. Raw descriptors: no user-space buffer to flush.
bool WriteDurably(const fs::path& path, std::string_view text, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    // One write may take only part of the text: if 6 of 10 bytes go out, p moves on by 6 and the
    // loop sends the other 4. An interrupted call is simply repeated, while a result of 0 ends the
    // loop, which could otherwise spin forever.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? LastError() : "nothing written";
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the caller renames this file into place; otherwise a
    // power cut could leave the final name on incomplete content.
    if (::fsync(fd) != 0) {
        error = LastError();
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at close, so its result counts too.
    if (::close(fd) != 0) {
        error = LastError();
        return false;
    }
    return true;
}

// Makes renames and links inside the directory durable.
bool SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems refuse fsync on a directory (EINVAL); their renames are as durable as they get.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// Keeps an absent file apart from an unusable one, because Load moves only a Bad file aside. The
// json field is filled only for Ok.
struct Document {
    enum class State { Missing, Ok, Bad } state = State::Missing;
    Json json;
    std::string problem;  // for Bad: what is wrong, never the content
};

Document ReadDocument(const fs::path& path) {
    Document doc;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling symlink counts as present and
    // ends up Bad rather than Missing.
    if (!fs::exists(fs::symlink_status(path, ec))) return doc;
    // Set before the checks so that each early return below reports damage; only the end of the
    // function turns it into Ok.
    doc.state = Document::State::Bad;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        doc.problem = "could not be opened";
        return doc;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        doc.problem = "could not be read";
        return doc;
    }
    if (text.empty()) {
        doc.problem = "is empty";
        return doc;
    }
    // The false argument turns exceptions off; a syntax error comes back as a discarded value
    // instead.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        doc.problem = "is not valid JSON";
        return doc;
    }
    if (!parsed.is_object()) {
        doc.problem = "does not hold a JSON object";
        return doc;
    }
    doc.state = Document::State::Ok;
    doc.json = std::move(parsed);
    return doc;
}

// Whether a file can be made in the directory: a read-only folder, or a file where the folder should be,
// would otherwise only show at the first save.
bool CanCreateFile(const fs::path& probe, std::string& error) {
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = LastError();
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Renames a damaged file to <name>.corrupt-N with the first N not taken; the name used, or empty on failure.
std::string MoveAside(const fs::path& path) {
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // rename would silently replace an existing target, so taken names are skipped: with
        // .corrupt-1 and .corrupt-2 present, N becomes 3.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) {
            Log::Error("Prefs: could not move " + Name(path) + " aside to " + Name(target) + ": " + LastError());
            return {};
        }
        SyncDirectory(path.parent_path());
        return Name(target);
    }
    Log::Error("Prefs: no free name to keep " + Name(path) + " aside");
    return {};
}

}  // namespace

FilePrefsStore::FilePrefsStore(fs::path dataDir) : dir_(std::move(dataDir)) {
    file_ = dir_ / "prefs.json";
    // Kept in the same directory as prefs.json, since a rename is atomic only within one file
    // system.
    tmp_ = dir_ / "prefs.json.tmp";
    bak_ = dir_ / "prefs.json.bak";
    Load();
}

void FilePrefsStore::Load() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) Log::Error("Prefs: could not create the data directory " + dir_.string() + ": " + ec.message());

    if (fs::exists(fs::symlink_status(tmp_, ec)))
        Log::Warning("Prefs: ignored " + Name(tmp_) + " in " + dir_.string() + ", a write that never completed");
    // A failed probe does not stop loading: stored values can still be read, and later changes
    // still attempt a write.
    if (std::string error; !CanCreateFile(dir_ / "prefs.json.probe", error)) {
        writable_ = false;
        Log::Error("Prefs: the data directory " + dir_.string() + " cannot be written (" + error +
                   "); nothing saved from now on will be kept");
    }

    Document main = ReadDocument(file_);
    if (main.state == Document::State::Ok) {
        data_ = std::move(main.json);
        outcome_ = OpenOutcome::Loaded;
        return;
    }
    const bool damaged = main.state == Document::State::Bad;
    if (damaged) {
        // This has to come before the Commit below. Once the damaged file is gone from its name,
        // KeepBackup finds no prefs.json and leaves the good backup alone instead of replacing it
        // with the damaged copy.
        std::string keptAs = MoveAside(file_);
        Log::Error("Prefs: " + Name(file_) + " in " + dir_.string() + " " + main.problem +
                   (keptAs.empty() ? std::string() : "; kept it as " + keptAs));
    }

    Document backup = ReadDocument(bak_);
    if (backup.state == Document::State::Ok) {
        data_ = std::move(backup.json);
        outcome_ = OpenOutcome::RestoredFromBackup;
        const std::string line = "Prefs: restored the previous copy from " + Name(bak_);
        if (damaged) {
            Log::Error(line);
        } else {
            Log::Warning(line);
        }
        Commit({});  // prefs.json is whole again before anything else changes
        return;
    }
    if (backup.state == Document::State::Bad) {
        std::string keptAs = MoveAside(bak_);
        Log::Error("Prefs: " + Name(bak_) + " " + backup.problem +
                   (keptAs.empty() ? std::string() : "; kept it as " + keptAs));
    }
    // Fresh needs both files to be missing; a damaged backup without any prefs.json still counts
    // as StartedEmpty, since something was stored once.
    if (damaged || backup.state == Document::State::Bad) {
        outcome_ = OpenOutcome::StartedEmpty;
        Log::Error("Prefs: no readable copy left; starting with empty preferences");
    } else {
        outcome_ = OpenOutcome::Fresh;
    }
}

bool FilePrefsStore::HasKey(std::string_view key) const { return data_.contains(std::string(key)); }

std::optional<std::string> FilePrefsStore::GetAsText(std::string_view key) const {
    auto it = data_.find(std::string(key));
    if (it == data_.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // An indent of -1 gives one compact line, and the replace handler keeps invalid UTF-8 inside a
    // nested value from throwing.
    return it->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> FilePrefsStore::GetString(std::string_view key) const {
    auto it = data_.find(std::string(key));
    if (it == data_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void FilePrefsStore::SetString(std::string_view key, std::string_view value) {
    std::string k(key);
    auto it = data_.find(k);
    // An unchanged value costs no disk write, unless an earlier commit is still pending: then
    // setting the same value again serves as a retry.
    if (!dirty_ && it != data_.end() && it->is_string() && it->get_ref<const std::string&>() == value) return;
    data_[k] = std::string(value);
    Commit(key);
}

int FilePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = data_.find(std::string(key));
    if (it == data_.end() || !it->is_number_integer()) return defaultValue;
    // The parser stores non-negative integers as unsigned, so a 5 set by SetInt is signed until it
    // is reloaded; both forms are handled. A stored 3000000000 exceeds the int maximum of
    // 2147483647 and yields the default rather than a wrapped number.
    if (it->is_number_unsigned()) {
        auto v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

void FilePrefsStore::SetInt(std::string_view key, int value) {
    std::string k(key);
    auto it = data_.find(k);
    if (!dirty_ && it != data_.end() && it->is_number_integer() && *it == value) return;
    data_[k] = value;
    Commit(key);
}

void FilePrefsStore::DeleteKey(std::string_view key) {
    // Deleting a missing key writes nothing unless an earlier commit is still pending.
    if (data_.erase(std::string(key)) == 0 && !dirty_) return;
    Commit(key);
}

void FilePrefsStore::Save() {
    if (dirty_) Commit({});
}

void FilePrefsStore::Commit(std::string_view changedKey) {
    // Raised before any step can fail, so each early return below leaves the change marked as
    // unsaved; the value stays in data_ and getters already see it.
    dirty_ = true;
    const std::string what = changedKey.empty() ? std::string("preferences") : "key '" + std::string(changedKey) + "'";
    // Text that is not UTF-8 is stored with U+FFFD in its place rather than lost with the whole write.
    const std::string text = data_.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
    std::string error;
    if (!WriteDurably(tmp_, text, error)) {
        Log::Error("Prefs: could not save " + what + " to " + tmp_.string() + ": " + error);
        writable_ = false;
        return;
    }
    // A stale backup does not block the save: the new text is already durable in the tmp file, and
    // the older backup stays in place.
    if (!KeepBackup(error))
        Log::Warning("Prefs: could not refresh " + Name(bak_) + " before saving " + what + ": " + error);
    if (beforeCommit_ && !beforeCommit_()) return;
    if (::rename(tmp_.c_str(), file_.c_str()) != 0) {
        Log::Error("Prefs: could not save " + what + " to " + file_.string() + ": " + LastError());
        writable_ = false;
        return;
    }
    if (!SyncDirectory(dir_)) Log::Warning("Prefs: could not sync " + dir_.string() + ": " + LastError());
    // The rename has already put the new text in place, so the change counts as saved even if the
    // directory sync only produced a warning.
    dirty_ = false;
    writable_ = true;
}

// The current prefs.json becomes prefs.json.bak, swapped in by rename so a backup exists at every moment.
bool FilePrefsStore::KeepBackup(std::string& error) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file_, ec))) return true;  // nothing committed yet
    // link fails on an existing name, so the backup cannot be linked over directly. The link is
    // made under a staging name, cleared of leftovers first, and then renamed over the old backup.
    // It keeps the old content reachable after Commit renames the new file over prefs.json.
    fs::path staging = bak_;
    staging += ".tmp";
    ::unlink(staging.c_str());
    if (::link(file_.c_str(), staging.c_str()) != 0) {
        // No hard links here (some phone and browser file systems): copy the bytes instead.
        std::ifstream in(file_, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in || in.bad()) {
            error = "could not read " + Name(file_);
            return false;
        }
        if (!WriteDurably(staging, text, error)) return false;
    }
    // When the backup is already a link to the current prefs.json, as after a commit abandoned
    // before its rename, POSIX rename succeeds without doing anything and the staging name remains
    // until the next call unlinks it.
    if (::rename(staging.c_str(), bak_.c_str()) != 0) {
        error = LastError();
        return false;
    }
    return true;
}

}  // namespace eng
