#pragma once
// The autopilot: a virtual player's finger. Installed as the engine's pointer source, in front of the
// platform's own, it looks at the battle at every input step (BattleSight), picks where the ship should
// head (DodgePlanner) and drags one finger so the ship's relative-drag movement takes it there: it
// touches down where the ship is, then keeps the finger at the target less the movement's anchor. It
// steers only through that finger: it never moves the ship, never shields it and never deals damage.
//
// While no ship may move (menus, the fly-in, a death) the finger is lifted and the platform's pointers
// pass through untouched, so menus still answer the mouse or a script; while the autopilot has the
// controls, the platform's touches and mouse button are held back (its mouse position still passes).
//
//   orbitwing::Autopilot& pilot = orbitwing::Autopilot::Install(engine);  // the engine owns it
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/autopilot/BattleSight.h"
#include "app/autopilot/DodgePlanner.h"
#include "engine/input/IInputSource.h"
#include "engine/input/PointerTracker.h"

namespace eng {
class Engine;
}

namespace orbitwing {

class Autopilot final : public eng::IInputSource {
public:
    static constexpr int64_t kFinger = 9001;  // its finger's id, apart from a script's
    static constexpr int kThinkEvery = 2;     // input steps per choice of target

    // What it did over the run, for the runner's result.
    struct Stats {
        long framesFlown = 0;    // input steps with the controls
        long presses = 0;        // touch-downs of its finger
        long framesSteering = 0; // steps where the ship's movement followed its drag (took its anchor)
        long threatened = 0;     // steps where staying put was predicted to be hit
        long unsafe = 0;         // steps where no candidate was predicted clear
        long fingerClamped = 0;  // steps where the wanted finger point lay off the screen
        int mostThreatsNear = 0;
    };

    // In front of `inner` (may be none) of the running `engine`, whose main camera maps the finger.
    Autopilot(eng::Engine& engine, std::unique_ptr<eng::IInputSource> inner, const DodgePlanner::Tuning& tuning = {});

    // Puts an autopilot in front of the engine's pointer source; the engine owns it from then on.
    static Autopilot& Install(eng::Engine& engine, const DodgePlanner::Tuning& tuning = {});

    // The engine's input step: the platform's pointers, then the autopilot's look, choice and finger.
    void Poll(eng::RawInputFrame& out) override;

    const Stats& stats() const { return stats_; }
    const BattleSight& sight() const { return sight_; }
    const DodgePlanner::Choice& lastChoice() const { return choice_; }
    bool fingerDown() const { return down_; }
    eng::Vec2 fingerPosition() const { return finger_; }
    // The stats as the runner's result shows them.
    nlohmann::ordered_json Report() const;

private:
    // Where the finger goes this step; false when it must lift (no camera, or the point is off the screen).
    bool Steer(const BattleSnapshot& snap, eng::Vec2& screenPoint);

    std::unique_ptr<eng::IInputSource> inner_;
    BattleSight sight_;
    DodgePlanner planner_;
    DodgePlanner::Choice choice_;
    eng::Engine& engine_;
    eng::PointerTracker tracker_;  // its finger, by the same rules as a device's
    eng::Vec2 finger_;             // screen pixels
    bool down_ = false;
    Stats stats_;
};

}  // namespace orbitwing
