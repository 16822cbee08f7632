#pragma once
// Process-wide game state (battle parameters, static events) registers how to return to its start
// values; every new Engine runs them, so each test and each run starts clean.
#include <functional>

namespace eng {

class StaticResets {
public:
    // Registers a reset; returns true so it can initialise a static: `static bool r = StaticResets::Add(...)`.
    static bool Add(std::function<void()> reset);
    static void RunAll();
};

}  // namespace eng
