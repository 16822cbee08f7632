#pragma once
// A normal level played as the game plays it, for the scenarios that fly whole levels (lifecycle, play,
// balance): the game boots as the desktop does straight into the chosen level, each battle scene starts
// its gameplay random stream from the run's seed, and the run watches for the result view and reads the
// battle's figures as a player would tell them.
#include <cstdint>
#include <functional>
#include <string>

#include "app/scenarios/LevelFigures.h"

namespace eng {
class Engine;
}

namespace orbitwing {

class LocalAdverts;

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
