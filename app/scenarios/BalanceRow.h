#pragma once
// One level of a balance run: how the autopilot's battle went, or why the level was not played.
#include <cstdint>
#include <string>

namespace orbitwing {

struct BalanceRow {
    int level = 0;
    std::string result;       // "won", "lost", "unfinished" or "skipped"
    std::string reason;       // why a level was skipped; empty otherwise
    double clearSeconds = 0;  // the battle's play time
    int livesLost = 0;
    int gold = 0;             // what the battle paid
    int64_t score = 0;
    int shipPower = 0;        // the ship's power and limit levels it flew with (0 for a skipped level)
    int shipLimit = 0;

    bool Played() const { return result != "skipped"; }  // a battle was flown
};

}  // namespace orbitwing
