/*
 * Keeps the registered resets in one process-wide list and runs them in the order they were added.
 */
#include "engine/app/StaticResets.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so Add works from static initialisers whatever order the files
    // initialise in.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool StaticResets::Add(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void StaticResets::RunAll() {
    for (auto& r : Resets()) r();
}

}  // namespace eng
