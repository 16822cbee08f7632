#pragma once
// How one battle of a level ended, in a player's words: the figures the play and balance runs report.
#include <cstdint>
#include <string>

namespace orbitwing {

// How one battle ended, in a player's words.
struct LevelFigures {
    int level = 0;
    std::string outcome = "unfinished";  // "won", "lost" or "unfinished" (a balance run adds "skipped", "unplayed")
    double clearSeconds = 0;             // the battle's play time, to a tenth of a second
    int livesLost = 0;                   // hits the ship took
    int gold = 0;                        // what the battle paid (0 while it runs)
    int64_t score = 0;

    // "level 1: won after 80.2 s, 0 lives lost, 1,234 gold, 5,600 score"
    std::string Line() const;
};

}  // namespace orbitwing
