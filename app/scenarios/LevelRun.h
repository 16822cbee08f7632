#pragma once
// A normal level played as the game plays it, for the scenarios that fly whole levels (lifecycle, play,
// balance): the game boots as the desktop does straight into the chosen level, each battle scene starts
// its gameplay random stream from the run's seed, and the run watches for the result view and reads the
// battle's figures as a player would tell them.
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Engine;
}

namespace orbitwing {

class LocalAdverts;

// How one battle ended, in a player's words.
struct LevelFigures {
    int level = 0;
    std::string outcome = "unfinished";  // "won", "lost" or "unfinished"
    double clearSeconds = 0;             // the battle's play time, to a tenth of a second
    int livesLost = 0;                   // hits the ship took
    int gold = 0;                        // what the battle paid (0 while it runs)
    int64_t score = 0;

    // "level 1: won after 80.2 s, 0 lives lost, 1,234 gold, 5,600 score"
    std::string Line() const;
};

class LevelRun {
public:
    // Boots into the level and difficulty already chosen (LevelChoice::Apply) with a stand-in advert
    // service; `onBattle` runs each time a battle scene is in, before its first wave starts, just after
    // the random stream is seeded with `seed`. The fault, or empty.
    std::string Boot(eng::Engine& engine, uint64_t seed, std::function<void()> onBattle);
    // Leaves the battle for a new one of the level chosen now, as a retry does; false (nothing done)
    // while a scene switch is under way.
    static bool Replay();
    // Whether a battle has ended on its win or lose view and the view's switch is over.
    static bool ResultShown();
    // The name of the view shown; empty for none.
    static std::string ViewName();
    // The current battle's figures; `ended` says whether its result view shows.
    static LevelFigures Figures(bool ended);

private:
    LocalAdverts* adverts_ = nullptr;
};

}  // namespace orbitwing
