/*
 * Gathers a level's three drop weights into one cached list.
 */
#include "game/config/LevelCfR.h"

namespace orbitwing {

const std::vector<int>& LevelCfR::LootTable() const {
    // Even all-zero weights give three entries, so empty means not yet built.
    if (lootTable.empty()) lootTable = {upgradeDr, buffDr, changeDr};
    return lootTable;
}

}  // namespace orbitwing
