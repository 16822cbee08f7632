/*
 * Loads CSV text into the tables by their position in one fixed list. LoadTable reads the file and
 * passes the text to LoadTableFromText, which does the import; LoadAll repeats this over the list.
 * A failure leaves its message in error().
 */
#include "game/config/ConfigTables.h"

#include "engine/app/IFileSystem.h"

namespace orbitwing {

ConfigTables::ConfigTables() = default;
ConfigTables::~ConfigTables() = default;

std::vector<TKDataBase*> ConfigTables::LoadOrder() {
    // Must list exactly kTableCount tables, because the loading loops run to that count and at()
    // throws past the end.
    return {&ship,         &shipDamage,   &shipUpgrade, &shipUpgradeInfor, &level,     &wave,
            &enemy,        &boss,         &booster,     &box,              &spin,      &dailyReward,
            &dailyCount,   &dailyMission, &allMission,  &skinColor,        &robot,     &endlessReward,
            &bossMode,     &language,     &supportLang, &goldIAP,          &crystalIAP, &packageIAP};
}

std::vector<const TKDataBase*> ConfigTables::LoadOrder() const {
    // The cast is only used to take addresses; the pointers go out as const again.
    std::vector<TKDataBase*> tables = const_cast<ConfigTables*>(this)->LoadOrder();
    return std::vector<const TKDataBase*>(tables.begin(), tables.end());
}

bool ConfigTables::LoadTable(size_t index, eng::IFileSystem& files) {
    TKDataBase* table = LoadOrder().at(index);
    std::optional<std::string> text = files.ReadText(GetFile(table->name()));
    if (!text) {
        error_ = "Configuration table " + GetPath(table->name()) + " is missing (" + GetFile(table->name()) + ")";
        return false;
    }
    return LoadTableFromText(index, *text);
}

bool ConfigTables::LoadTableFromText(size_t index, std::string_view csvText) {
    TKDataBase* table = LoadOrder().at(index);
    // Clears the message of an earlier failure, so error() does not outlive a later successful
    // load.
    error_.clear();
    if (!table->CreateBinaryFile(csvText)) {
        error_ = table->error();
        return false;
    }
    return true;
}

bool ConfigTables::LoadAll(eng::IFileSystem& files) {
    for (size_t i = 0; i < kTableCount; ++i)
        if (!LoadTable(i, files)) return false;
    return true;
}

}  // namespace orbitwing
