#pragma once
// The preference store of tests: values live in this object only. It is a plain value: a copy is an
// independent snapshot of every key at that moment.
// A "kill" of the app is simulated by destroying the engine without its close hooks and booting a new one
// over the same store, so exactly what was Set survives, and anything the game kept only in memory is lost.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/IPrefsStore.h"

namespace eng {

class MemoryPrefsStore final : public IPrefsStore {
public:
    bool HasKey(std::string_view key) const override;
    // The text under the key; none when the key is missing or holds an int.
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // The int under the key; the default when the key is missing or holds text.
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void Save() override {}
    std::optional<std::string> GetAsText(std::string_view key) const override;  // an int as its digits
    bool IsWritable() const override { return true; }  // the copy is the test's "disk"

    std::vector<std::string> Keys() const;  // every key, in byte order
    void Clear() { values_.clear(); }       // a fresh install

private:
    std::map<std::string, std::variant<std::string, int>, std::less<>> values_;
};

}  // namespace eng
