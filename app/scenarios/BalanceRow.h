#pragma once
// One level of a balance run: how the autopilot's battle went, or why the level was not played.
#include <string>
#include <vector>

#include "app/scenarios/LevelFigures.h"

namespace orbitwing {

struct BalanceRow {
    // The battle's figures; the outcome is "skipped" for a level that cannot be built and "unplayed"
    // for one the run has not reached.
    LevelFigures figures;
    std::string reason;  // why a level was skipped; empty otherwise
    int shipPower = 0;   // the ship's power and limit levels it flew with (0 for a skipped level)
    int shipLimit = 0;
    int tries = 0;       // battles flown at the level; the figures are the last one's
    std::vector<std::string> deaths;  // what hit the ship, a line each over every try (the autopilot's view of it)

    bool Played() const { return figures.outcome != "skipped" && figures.outcome != "unplayed"; }  // a battle was flown
};

}  // namespace orbitwing
