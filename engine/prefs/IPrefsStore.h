#pragma once
// The key-value preference store the game keeps its progress in.
// Implementations make every Set durable before returning, or say through IsWritable that they could not.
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
    // The value under the key as text whatever it holds (an int as its digits, any other foreign value in
    // its JSON form), so a value of an unexpected type can be kept aside instead of lost; none when missing.
    virtual std::optional<std::string> GetAsText(std::string_view key) const = 0;
    // False while writes do not reach lasting storage (the place cannot be written, the last write
    // failed): what is set now is lost when the process ends.
    virtual bool IsWritable() const = 0;
};

}  // namespace eng
