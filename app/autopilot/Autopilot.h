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
#include <string>
#include <utility>
#include <vector>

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

    // What the ship saw the step before it was hit, so a designer can tell what kills it.
    struct Death {
        static constexpr int kNearest = 3;
        float battleSeconds = 0;      // the level's battle clock
        double runSeconds = 0;        // the unscaled clock since the start, as a screenshot is timed
        char wave[48] = {};           // the running wave's file, empty for none
        eng::Vec2 ship;
        eng::Vec2 target;             // where the last choice was heading
        bool predictedSafe = true;    // the last choice saw its path clear
        bool threatened = false;      // staying put was predicted to be hit
        int threatsNear = 0;
        int source = 0;               // the damage record's kind, attacker and attack
        int entityId = 0;
        int entityParam = 0;
        // The threats nearest the ship then: clearance beyond their reach, where and how they moved.
        struct Near {
            float clearance = 0;
            eng::Vec2 offset;         // from the ship
            eng::Vec2 velocity;
            float size = 0;           // a shot's hit radius, else the larger half extent
        } nearest[kNearest];
        int nearestCount = 0;

        // One line for a designer: when, in which wave, what hit and whether the hit was foreseen.
        std::string Line() const;
    };
    static constexpr int kMaxDeaths = 16;  // the first ones are kept

    // In front of `inner` (may be none) of the running `engine`, whose main camera maps the finger.
    Autopilot(eng::Engine& engine, std::unique_ptr<eng::IInputSource> inner, const DodgePlanner::Tuning& tuning = {});

    // Puts an autopilot in front of the engine's pointer source; the engine owns it from then on.
    static Autopilot& Install(eng::Engine& engine, const DodgePlanner::Tuning& tuning = {});

    // The default tuning with these name=value pairs applied (unknown or bad ones are left out: the
    // runner checks them as it reads its options).
    static DodgePlanner::Tuning TuningFrom(const std::vector<std::pair<std::string, std::string>>& pairs);

    // The engine's input step: the platform's pointers, then the autopilot's look, choice and finger.
    void Poll(eng::RawInputFrame& out) override;

    const Stats& stats() const { return stats_; }
    const BattleSight& sight() const { return sight_; }
    const DodgePlanner::Choice& lastChoice() const { return choice_; }
    bool fingerDown() const { return down_; }
    eng::Vec2 fingerPosition() const { return finger_; }
    // The hits taken, the first kMaxDeaths of them.
    const Death* deaths() const { return deaths_; }
    int deathCount() const { return deathCount_; }
    void ClearDeaths() { deathCount_ = 0; }  // a new battle's count starts
    // The stats as the runner's result shows them.
    nlohmann::ordered_json Report() const;

private:
    // Where the finger goes this step; false when it must lift (no camera, or the point is off the screen).
    bool Steer(const BattleSnapshot& snap, eng::Vec2& screenPoint);
    // Before the new look: a life gone since the last step is recorded from the look before it.
    void WatchLives();

    std::unique_ptr<eng::IInputSource> inner_;
    BattleSight sight_;
    DodgePlanner planner_;
    DodgePlanner::Choice choice_;
    eng::Engine& engine_;
    eng::PointerTracker tracker_;  // its finger, by the same rules as a device's
    eng::Vec2 finger_;             // screen pixels
    bool down_ = false;
    Stats stats_;
    int lives_ = -1;  // the ship's lives at the last step, -1 before a ship is seen
    Death deaths_[kMaxDeaths];
    int deathCount_ = 0;
};

}  // namespace orbitwing
