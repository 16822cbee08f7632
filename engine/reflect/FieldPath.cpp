/*
 * Splits a path into steps and follows them through a Reflect walk, letting it enter just the
 * field that matches the step at the current depth. The walk cannot be stopped early, so once the
 * search is settled a flag makes the remaining fields be skipped.
 */
#include "engine/reflect/FieldPath.h"

namespace eng {

FieldPath::FieldPath(std::string_view path) {
    size_t start = 0;
    // The bound includes the end, so an empty path or a trailing slash yields an empty step: "a/"
    // gives "a" and "".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        segments_.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    for (const std::string& s : segments_)
        if (s.empty()) segments_.clear();
}

bool FieldPath::Field(std::string_view name, const std::type_info& type, void* field) {
    // Only the field named by the next step is entered; every other one is skipped whole.
    if (done_ || name != segments_[depth_]) return true;
    if (depth_ + 1 == segments_.size()) {
        found_ = Target{&type, field};
        done_ = true;
        return true;
    }
    return false;
}

bool FieldPath::BeginStruct(std::string_view) {
    ++depth_;
    return true;
}

void FieldPath::EndStruct() {
    // The one matching branch is finished, so a later field must not be compared with this step
    // again.
    --depth_;
    done_ = true;
}

std::optional<size_t> FieldPath::BeginArray(std::string_view, size_t) {
    done_ = true;
    return std::nullopt;
}

bool FieldPath::BeginMap(std::string_view, std::vector<std::string>&) {
    ++depth_;
    return true;
}

void FieldPath::EndMap() {
    --depth_;
    done_ = true;
}

}  // namespace eng
