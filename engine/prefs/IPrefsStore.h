#pragma once
// The key-value preference store the game keeps its progress in.
// Implementations make every Set durable before returning.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;  // writes are already durable; kept for callers that flush explicitly
};

}  // namespace eng
