#pragma once
// The level and difficulty asked for on a command line (the desktop's --level, the lifecycle
// scenario), checked against the shipped level table before the game starts with them.
#include <string>

namespace eng {
class Engine;
}

namespace orbitwing {

struct LevelChoice {
    int level = 1;       // 1..the number of levels
    int difficulty = 1;  // 1 NORMAL, 2 HARD, 3 NIGHTMARE

    // Reads "--level" and "--difficulty" values; empty texts keep the defaults. The fault, or empty.
    std::string Parse(const std::string& levelText, const std::string& difficultyText);
    // Whether the level exists in the engine's tables and the difficulty is one of the three. The
    // fault, or empty.
    std::string Check(eng::Engine& engine) const;
    // Makes them the next battle's level and difficulty.
    void Apply() const;
};

}  // namespace orbitwing
