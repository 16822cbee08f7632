#pragma once
// A list column parsed on first use and kept: records are read-only after import, so the parse of
// their text never changes and a getter can hand out the same vector every time.
#include <string_view>
#include <vector>

namespace orbitwing {

template <class T>
class CachedList {
public:
    // The parsed list; `parse` runs once, on the first call.
    template <class Parse>
    const std::vector<T>& Get(std::string_view text, Parse parse) const {
        if (!parsed_) {
            values_ = parse(text);
            parsed_ = true;
        }
        return values_;
    }

private:
    mutable std::vector<T> values_;  // the parsed entries
    mutable bool parsed_ = false;    // values_ holds the parse (an empty list is a valid parse)
};

}  // namespace orbitwing
