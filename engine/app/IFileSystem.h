#pragma once
// Read-only access to authored assets by relative path ("Config/ShipCf.csv").
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;  // none when missing
    virtual bool Exists(std::string_view path) = 0;
};

}  // namespace eng
