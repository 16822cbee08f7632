/*
 * Reads assets through the file system given at construction and keeps parsed JSON by path.
 * LoadTemplate goes through LoadJson and LoadJson through LoadText, so templates share the one
 * cache under their full file names.
 */
#include "engine/assets/AssetDb.h"

#include "engine/app/Engine.h"
#include "engine/base/Log.h"

namespace eng {

AssetDb& AssetDb::Current() { return Engine::Current().assets(); }

std::optional<std::string> AssetDb::LoadText(std::string_view path) {
    if (!files_) return std::nullopt;
    return files_->ReadText(path);
}

bool AssetDb::Exists(std::string_view path) { return files_ && files_->Exists(path); }

std::shared_ptr<const Json> AssetDb::LoadJson(std::string_view path) {
    // Only successes are cached: a missing or malformed file is read, and logged, again on the
    // next request.
    if (auto it = json_.find(path); it != json_.end()) return it->second;
    auto text = LoadText(path);
    if (!text) {
        Log::Error("Asset not found: " + std::string(path));
        return nullptr;
    }
    // The false turns exceptions off; malformed text comes back as a discarded value instead.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("Asset is not valid JSON: " + std::string(path));
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(parsed));
    // Callers share ownership, so ClearCache leaves the documents they still hold intact.
    json_.emplace(std::string(path), shared);
    return shared;
}

std::shared_ptr<const Json> AssetDb::LoadTemplate(std::string_view path) {
    return LoadJson(std::string(path) + ".tpl.json");
}

}  // namespace eng
