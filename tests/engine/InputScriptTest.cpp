// Scripts of timed touches for the headless runner: the file format, its error messages, and actions
// landing on the first frame that starts at or after their time.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/InputScript.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

using Kind = eng::InputScript::Step::Kind;

// The text mixes the accepted variants: a trailing comment, a tab as separator, a Windows line
// ending, and times written with or without decimals.
TEST(InputScript, ReadsEveryActionWithCommentsAndBlankLines) {
    std::string error;
    auto script = eng::InputScript::Parse(
        "# a drag and a click\n"
        "\n"
        "0.50 down 0 540 400   # press\n"
        "0.60\tmove 0 560.5 420\r\n"
        "1 up 0\n"
        "1.20 mouse-down 270 480\n"
        "1.30 mouse-move 300 500\n"
        "1.40 mouse-up\n",
        error);
    // Stops the test here on a parse error, since the steps below are read through the result.
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps();
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].kind, Kind::TouchBegin);
    EXPECT_DOUBLE_EQ(s[0].at, 0.5);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_FLOAT_EQ(s[1].position.x, 560.5f);
    EXPECT_EQ(s[2].kind, Kind::TouchEnd);
    EXPECT_EQ(s[2].fingerId, 0);
    EXPECT_EQ(s[3].kind, Kind::MouseDown);
    EXPECT_EQ(s[4].kind, Kind::MouseMove);
    EXPECT_EQ(s[5].kind, Kind::MouseUp);
}

// The whole message is compared, because it is all the author of a script has to find the mistake:
// the line, what was expected and what was found. The "# c" case shows the count starting at 1 and
// including comments, and the last case that times may not go backwards.
TEST(InputScript, BadLinesAreNamedWithWhatWasWrong) {
    struct Bad {
        const char* text;
        const char* error;
    } cases[] = {
        {"soon down 0 1 2", "line 1: expected a time in seconds first, got \"soon\""},
        {"-1 down 0 1 2", "line 1: expected a time in seconds first, got \"-1\""},
        {"0.5", "line 1: expected an action after the time"},
        {"# c\n0.5 tap 0 1 2", "line 2: unknown action \"tap\" (down, move, up, mouse-down, mouse-move, mouse-up, key-down, key-up, stick)"},
        {"0.5 key-down space", "line 1: unknown key \"space\" (left, right, up, down, a, d, w, s, escape)"},
        {"0.5 key-up", "line 1: expected key-up KEY"},
        {"0.5 stick 1", "line 1: expected stick X Y"},
        {"0.5 down 0 1", "line 1: expected down FINGER X Y"},
        {"0.5 up", "line 1: expected up FINGER"},
        {"0.5 mouse-up 3", "line 1: expected mouse-up"},
        {"0.5 down one 1 2", "line 1: the finger id must be a whole number, got \"one\""},
        {"0.5 mouse-down 1 y", "line 1: expected pixel coordinates X Y, got \"1 y\""},
        {"1.0 down 0 1 2\n0.5 up 0", "line 2: time 0.5 comes before the previous line's; keep lines in time order"},
    };
    for (const Bad& b : cases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::Parse(b.text, error)) << b.text;
        EXPECT_EQ(error, b.error) << b.text;
    }
}

// An action is held until a frame starts at or after its time, so it may come up to one frame late
// but not early: 0.51 s is 30.6 frames and waits for frame 31.
TEST(InputScript, AnActionAppliesAtTheFirstFrameStartingAtOrAfterItsTime) {
    // Frame n starts at n / 60 s: 0.5 s is exactly frame 30's start, 0.51 s falls inside frame 30.
    std::string error;
    auto script = eng::InputScript::Parse("0.50 down 0 10 10\n0.51 up 0\n", error);
    ASSERT_TRUE(script) << error;
    eng::test::Host host;
    long downFrame = -1, upFrame = -1;
    for (long frame = 0; frame < 40; ++frame) {
        // Fed before the frame runs and with the frame's start time, so the input is in place when
        // the engine reads it in that same frame.
        script->FeedUntil(static_cast<double>(frame) * host.frameTime(), host.input());
        host.Frame();
        // Each frame that reports the press overwrites the number, so ending on 30 also shows that
        // no later frame reported it again.
        if (eng::Input::pointerDown()) downFrame = frame;
        if (eng::Input::pointerUp()) upFrame = frame;
    }
    EXPECT_EQ(downFrame, 30);
    EXPECT_EQ(upFrame, 31);
    // With both actions handed over, the script has nothing left, although the loop went on for
    // several more frames.
    EXPECT_TRUE(script->finished());
}

}  // namespace
