#pragma once
// The key order of a configuration table: its key fields, named at construction, compared in order.
// Sorting at import and bisection in Get both use Compare, so they can never disagree.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "game/config/ConfigFieldWalker.h"
#include "game/config/ConfigKeyValue.h"

namespace orbitwing {

template <class T>
class ConfigCompare {
public:
    // One key field: found by name, then reached by its position among the record's fields.
    struct KeyInfo {
        std::string name;        // the field's name as the record reflects it
        size_t index = 0;        // its position among the primitive fields (its CSV column, 0-based)
        eng::PrimType type{};    // its type
    };

    ConfigCompare() = default;  // no keys yet: compares everything equal
    // Looks the named fields up on a default record; an unknown name is logged and left out.
    explicit ConfigCompare(const std::vector<std::string>& keyInfoNames);

    // Negative, zero or positive, comparing key by key; numbers numerically, texts ordinally.
    int Compare(const T& x, const T& y) const;
    // Strict weak order for std::sort and std::lower_bound.
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }
    // A default record whose key fields hold `values`, in key order: the probe of a search.
    T SetValueSearch(const std::vector<ConfigKeyValue>& values) const;

    const std::vector<KeyInfo>& keyInfos() const { return keyInfos_; }  // the key fields, in order
    bool defined() const { return !keyInfos_.empty(); }  // false before the table defined its keys

private:
    // The value of key field number k of a record.
    ConfigKeyValue KeyOf(const T& record, const KeyInfo& key) const;

    std::vector<KeyInfo> keyInfos_;  // the key fields, in comparison order
};

template <class T>
ConfigCompare<T>::ConfigCompare(const std::vector<std::string>& keyInfoNames) {
    T probe{};
    std::vector<KeyInfo> fields;
    WalkConfigFields(probe, [&](size_t index, std::string_view name, eng::PrimRef field) {
        fields.push_back(KeyInfo{std::string(name), index, field.type});
    });
    for (const std::string& wanted : keyInfoNames) {
        bool found = false;
        for (const KeyInfo& field : fields) {
            if (field.name != wanted) continue;
            keyInfos_.push_back(field);
            found = true;
            break;
        }
        if (!found) eng::Log::Error("ConfigCompare: the record has no key field " + wanted);
    }
}

template <class T>
ConfigKeyValue ConfigCompare<T>::KeyOf(const T& record, const KeyInfo& key) const {
    ConfigKeyValue value;
    WalkConfigFields(record, [&](size_t index, std::string_view, eng::ConstPrimRef field) {
        if (index == key.index) value = ConfigKeyValue::FromField(field);
    });
    return value;
}

template <class T>
int ConfigCompare<T>::Compare(const T& x, const T& y) const {
    for (const KeyInfo& key : keyInfos_) {
        int c = ConfigKeyValue::Compare(KeyOf(x, key), KeyOf(y, key));
        if (c != 0) return c;
    }
    return 0;
}

template <class T>
T ConfigCompare<T>::SetValueSearch(const std::vector<ConfigKeyValue>& values) const {
    T probe{};
    WalkConfigFields(
        probe,
        [&](size_t index, std::string_view, eng::PrimRef field) {
            for (size_t k = 0; k < keyInfos_.size() && k < values.size(); ++k)
                if (keyInfos_[k].index == index) values[k].AssignTo(field);
        },
        true);
    return probe;
}

}  // namespace orbitwing
