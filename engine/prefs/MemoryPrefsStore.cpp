/*
 * Text and int values share one ordered map, and each key holds one kind at a time. Setting a key
 * replaces its value and its kind together, so the typed getter of the other kind then treats the
 * key as missing.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace eng {

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::string> MemoryPrefsStore::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
}

std::optional<std::string> MemoryPrefsStore::GetAsText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    // The variant has just two alternatives, so what is not text must be the int: 42 comes back as
    // "42".
    return std::to_string(std::get<int>(it->second));
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* number = std::get_if<int>(&it->second)) return *number;
    return defaultValue;
}

void MemoryPrefsStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
    // Finding by view builds no temporary string, as the map's comparator is transparent; a
    // missing key changes nothing.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::vector<std::string> MemoryPrefsStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace eng
