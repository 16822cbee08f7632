#pragma once
// Authored assets by path over the platform's file system: texts, parsed JSON (cached by path) and
// object templates ("Enemy/Duck_01" is the file "Enemy/Duck_01.tpl.json").
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/IFileSystem.h"
#include "engine/reflect/Json.h"

namespace eng {

class AssetDb {
public:
    explicit AssetDb(IFileSystem* files) : files_(files) {}

    std::optional<std::string> LoadText(std::string_view path);
    // Parsed JSON of a file, cached; none (and logged) when missing or malformed.
    std::shared_ptr<const Json> LoadJson(std::string_view path);
    // The template "Enemy/Duck_01" → file "Enemy/Duck_01.tpl.json".
    std::shared_ptr<const Json> LoadTemplate(std::string_view path);
    bool Exists(std::string_view path);
    void ClearCache() { json_.clear(); }

    static AssetDb& Current();

private:
    IFileSystem* files_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> json_;
};

}  // namespace eng
