/*
 * Maps view names to indices and back from a single table, so both directions always agree. A view
 * added to the enum needs an entry here as well; without one Find fails for its name and NameOf
 * gives only its number.
 */
#include "game/ui/ViewIndexNames.h"

#include "game/ui/UiText.h"

namespace orbitwing {

const std::map<std::string, ViewIndex>& ViewIndexNames::All() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // later callers.
    static const std::map<std::string, ViewIndex> m = {
        {"EmptyView", ViewIndex::EmptyView}, {"HomeView", ViewIndex::HomeView}, {"UpgradeShipView", ViewIndex::UpgradeShipView},
        {"MapView", ViewIndex::MapView}, {"ChooseLevelView", ViewIndex::ChooseLevelView}, {"IngameView", ViewIndex::IngameView},
        {"InventoryView", ViewIndex::InventoryView}, {"SpinView", ViewIndex::SpinView}, {"WinView", ViewIndex::WinView},
        {"LoseView", ViewIndex::LoseView}, {"DailyRewardView", ViewIndex::DailyRewardView}, {"MissionView", ViewIndex::MissionView},
        {"TransitionView", ViewIndex::TransitionView}, {"UpgradeRobotView", ViewIndex::UpgradeRobotView},
        {"EndlessView", ViewIndex::EndlessView}, {"BossView", ViewIndex::BossView}, {"BoxView", ViewIndex::BoxView},
        {"SettingView", ViewIndex::SettingView}, {"ShopView", ViewIndex::ShopView}};
    return m;
}

bool ViewIndexNames::Find(const std::string& name, ViewIndex& out) {
    auto it = All().find(name);
    if (it == All().end()) return false;
    // Written only on success; after a false return the caller's value is unchanged.
    out = it->second;
    return true;
}

std::string ViewIndexNames::NameOf(ViewIndex viewIndex) {
    // The map is keyed by name, so the reverse lookup walks it entry by entry, which is cheap for
    // a table this small.
    for (const auto& [name, index] : All())
        if (index == viewIndex) return name;
    return "ViewIndex " + UiText::Int(static_cast<int>(viewIndex));
}

}  // namespace orbitwing
