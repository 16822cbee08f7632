#pragma once
// What the battle scenarios (the firing range, the boss duel) set up alike: the battle camera over a
// dimmed space backdrop, the game's sprites and sounds, and their whole-number options.
#include <string>

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace orbitwing {

struct ScenarioContext;
class ShipCfR;

struct BattleStage {
    // The battle camera (orthographic size 5, with the play-field helper) and the backdrop sprite behind
    // everything; returns the camera's node.
    static eng::Node& Camera(eng::Engine& engine, const char* backdrop);
    // Loads the tables and gives the ship's record, with a new player's data; none (with `error`) when the
    // tables do not load or have no such ship.
    static const ShipCfR* TablesAndShip(eng::Engine& engine, int ship, std::string& error);
    // The game's sprite recipes (once) and its sound player.
    static void ArtAndSound(eng::Engine& engine);
    // A whole-number option within bounds, or the fallback when not given; fails the run with a message
    // otherwise.
    static bool ReadInt(ScenarioContext& ctx, const char* name, int fallback, int lo, int hi, int& out);
};

}  // namespace orbitwing
