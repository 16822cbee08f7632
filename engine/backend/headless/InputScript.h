#pragma once
// A timed list of touches and mouse actions for the headless runner's --script FILE.
//
// Plain text, one action per line: AT_SECONDS ACTION ARGS. '#' starts a comment (to the end of the line);
// blank lines are skipped; fields are separated by spaces or tabs. Positions are screen pixels, origin
// bottom-left, y up; finger ids are whole numbers.
//
//   # press, drag, lift
//   0.50 down 0 540 400        # finger 0 touches at (540, 400)
//   0.60 move 0 560 420        # finger 0 moves
//   1.00 up 0                  # finger 0 lifts
//   1.20 mouse-down 270 480    # the mouse's primary button goes down there
//   1.30 mouse-move 300 500
//   1.40 mouse-up
//   1.50 key-down left         # a key goes down: left right up down a d w s escape
//   1.80 key-up left
//   2.00 stick 0.5 -1          # the gamepad's left stick (each axis -1..1, y up)
//
// Times are seconds from the start of the run and must not decrease from one line to the next. Frame n
// (counting from 0) starts at n x frame time, and an action at time t is applied at the first frame whose
// start is at or after t (within a nanosecond), so runs are frame-exact whatever the frame time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

namespace eng {

class ScriptedInput;

class InputScript {
public:
    // One line of the script.
    struct Step {
        enum class Kind { TouchBegin, TouchMove, TouchEnd, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Stick };
        double at = 0;         // seconds from the start
        Kind kind = Kind::TouchBegin;
        int64_t fingerId = 0;  // touch actions only
        Vec2 position;         // down, move, mouse-down, mouse-move; stick: its x y in -1..1
        Key key = Key::Escape; // key-down, key-up
        int line = 0;          // 1-based, for messages
    };

    // The script in `text`; none with `error` set to "line N: what was wrong" on the first bad line.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);

    // Every line's action, in file order.
    const std::vector<Step>& steps() const { return steps_; }
    // Hands every not yet fed step due by a frame starting at `frameStart` to `input`, in order; returns
    // how many. Called before each frame with that frame's start time.
    int FeedUntil(double frameStart, ScriptedInput& input);
    // Every step has been fed.
    bool finished() const { return next_ >= steps_.size(); }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

}  // namespace eng
