#pragma once
// Values built from a parsed JSON asset (skeleton data, clips), kept while the asset database holds the
// same parsed file: a new engine or a cleared cache builds them again from the new text.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetDb.h"
#include "engine/reflect/Json.h"

namespace eng {

template <class T>
class DerivedAssetCache {
public:
    using Build = std::function<std::shared_ptr<const T>(const Json&)>;

    // The value built from the file at path; none when the file is missing or the build failed.
    std::shared_ptr<const T> Get(std::string_view path, const Build& build) {
        std::shared_ptr<const Json> json = AssetDb::Current().LoadJson(path);
        if (!json) return nullptr;
        auto it = entries_.find(path);
        if (it != entries_.end() && it->second.source.lock() == json) return it->second.value;
        std::shared_ptr<const T> value = build(*json);
        entries_[std::string(path)] = Entry{json, value};
        return value;
    }

private:
    struct Entry {
        std::weak_ptr<const Json> source;
        std::shared_ptr<const T> value;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
