// Keys and the gamepad's left stick through the headless backend and the input script: a press and a
// release in one step still show as a press, a repeat of a held key is no new press, the stick holds
// its last position and is clamped.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/InputScript.h"
#include "engine/input/Input.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::Input;
using eng::Key;

TEST(KeyInput, AQuickTapIsPressedAndHeldForOneFrameThenReleased) {
    eng::test::Host host;
    host.input().KeyDown(Key::Escape);
    host.input().KeyUp(Key::Escape);
    host.Frame();
    EXPECT_TRUE(Input::keyDown(Key::Escape));
    EXPECT_TRUE(Input::key(Key::Escape));
    host.Frame();
    EXPECT_FALSE(Input::keyDown(Key::Escape));
    EXPECT_FALSE(Input::key(Key::Escape));
}

TEST(KeyInput, AHeldKeyPressesOnceAndARepeatIsNoNewPress) {
    eng::test::Host host;
    host.input().KeyDown(Key::Left);
    host.Frame();
    EXPECT_TRUE(Input::keyDown(Key::Left));
    host.input().KeyDown(Key::Left);  // the system's key repeat
    host.Frame();
    EXPECT_FALSE(Input::keyDown(Key::Left));
    EXPECT_TRUE(Input::key(Key::Left));
    EXPECT_FALSE(Input::key(Key::Right));
    host.input().KeyUp(Key::Left);
    host.Frame();
    EXPECT_FALSE(Input::key(Key::Left));
}

TEST(KeyInput, TheStickHoldsItsLastPositionClampedToTheUnitSquare) {
    eng::test::Host host;
    EXPECT_EQ(Input::leftStick(), eng::Vec2{});
    host.input().Stick({0.5f, -3});
    host.Frame(3);
    EXPECT_EQ(Input::leftStick(), (eng::Vec2{0.5f, -1}));
    host.input().Stick({});
    host.Frame();
    EXPECT_EQ(Input::leftStick(), eng::Vec2{});
}

TEST(KeyInput, ScriptLinesDriveKeysAndTheStickOnTheirFrames) {
    std::string error;
    auto script = eng::InputScript::Parse("0.50 key-down d\n0.50 stick 0.25 1\n0.60 key-up d\n", error);
    ASSERT_TRUE(script) << error;
    eng::test::Host host;
    long down = -1, up = -1;
    bool wasHeld = false;
    for (long frame = 0; frame < 40; ++frame) {
        script->FeedUntil(static_cast<double>(frame) * host.frameTime(), host.input());
        host.Frame();
        if (Input::keyDown(Key::D)) down = frame;
        if (wasHeld && !Input::key(Key::D)) up = frame;
        wasHeld = Input::key(Key::D);
    }
    EXPECT_EQ(down, 30);
    EXPECT_EQ(up, 36);
    EXPECT_EQ(Input::leftStick(), (eng::Vec2{0.25f, 1}));
}

}  // namespace
