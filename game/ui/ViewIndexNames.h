#pragma once
// The views by the names screens, missions and scripts use for them ("HomeView", "MapView"...).
#include <map>
#include <string>

#include "game/ui/ViewIndex.h"

namespace orbitwing {

class ViewIndexNames {
public:
    // Every view under its name.
    static const std::map<std::string, ViewIndex>& All();
    // The view called `name`; false when no view is called so.
    static bool Find(const std::string& name, ViewIndex& out);
    // The name of a view ("ViewIndex 42" for a value no view has).
    static std::string NameOf(ViewIndex viewIndex);
};

}  // namespace orbitwing
