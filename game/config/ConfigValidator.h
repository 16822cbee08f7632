#pragma once
// Checks the loaded tables against each other and against the rules the game's code relies on:
// every referenced id exists, parallel lists have equal lengths, list cells are integers, and the
// rules that keep unlocks, boosters, the tutorial level and the screens consistent.
// Each violation names the table, the row (by key) and the column.
#include <string>
#include <vector>

namespace orbitwing {

class ConfigTables;

class ConfigValidator {
public:
    // Every violation found; empty when the tables are consistent.
    static std::vector<std::string> Validate(const ConfigTables& tables);
};

}  // namespace orbitwing
