// Per-frame pointer input built from scripted touches and mouse actions: touch phases against the
// previous frame, the primary pointer across several fingers, the mouse, fingers a backend loses, and
// the contract of a source's poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::Input;

// No default label, so a compiler that checks switches can point out a phase added later; "?" is
// reached only by a value outside the five cases.
const char* PhaseName(eng::TouchPhase p) {
    switch (p) {
        case eng::TouchPhase::Began: return "Began";
        case eng::TouchPhase::Moved: return "Moved";
        case eng::TouchPhase::Stationary: return "Stationary";
        case eng::TouchPhase::Ended: return "Ended";
        case eng::TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// Joins the touches in the order given as id:phase@x,y with single spaces between them. The casts
// drop the fraction, so 10.9 would read as 10; the tests therefore use whole coordinates.
std::string Describe(const std::vector<eng::Touch>& touches) {
    std::string s;
    for (const eng::Touch& t : touches) {
        if (!s.empty()) s += " ";
        s += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "@" + std::to_string(static_cast<int>(t.position.x)) +
             "," + std::to_string(static_cast<int>(t.position.y));
    }
    return s;
}

// This frame's touches and primary pointer, read through the facade: "touches | down up held".
std::string Now() {
    std::vector<eng::Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::touch(i));
    // The bar is added even without touches, so a frame with no input reads " |" with its leading
    // space, and the mouse cases begin the same way.
    std::string s = Describe(touches) + " |";
    if (Input::pointerDown()) s += " down";
    if (Input::pointerUp()) s += " up";
    if (Input::pointerHeld()) s += " held";
    return s;
}

TEST(Input, TouchPhasesFollowOneFingerFromTouchToLift) {
    eng::test::Host host;
    auto& in = host.input();
    in.TouchBegin(0, {540, 400});
    host.Frame();
    EXPECT_EQ(Now(), "0:Began@540,400 | down held");
    host.Frame();
    EXPECT_EQ(Now(), "0:Stationary@540,400 | held");
    in.TouchMove(0, {560, 430});
    host.Frame();
    EXPECT_EQ(Now(), "0:Moved@560,430 | held");
    // The delta is measured from the previous frame's position: 560 - 540 = 20 across and 430 -
    // 400 = 30 along y.
    EXPECT_FLOAT_EQ(Input::touch(0).deltaPosition.x, 20);
    EXPECT_FLOAT_EQ(Input::touch(0).deltaPosition.y, 30);
    in.TouchEnd(0);
    host.Frame();
    // TouchEnd carries no position, so the ended touch keeps the last one it had. It is still
    // listed for this one frame and gone in the next.
    EXPECT_EQ(Now(), "0:Ended@560,430 | up");
    host.Frame();
    EXPECT_EQ(Now(), " |");
}

TEST(Input, ActionsWaitForTheNextFrameAndATapWithinOneIsNotLost) {
    eng::test::Host host;
    auto& in = host.input();
    in.TouchBegin(3, {100, 200});
    in.TouchEnd(3);
    // Both actions are only queued here; nothing reaches Input until a frame runs.
    EXPECT_EQ(in.pendingCount(), 2u);
    host.Frame();
    EXPECT_EQ(Now(), "3:Began@100,200 | down held");
    // The lift was held back by one frame, because a finger can show only one phase per frame
    // here: Began first, then Ended at the same place.
    host.Frame();
    EXPECT_EQ(Now(), "3:Ended@100,200 | up");
}

TEST(Input, ThePrimaryPointerStaysHeldWhileAnyFingerIsDown) {
    eng::test::Host host;
    auto& in = host.input();
    in.TouchBegin(0, {100, 100});
    host.Frame();
    in.TouchBegin(1, {800, 900});
    host.Frame();
    // The second finger begins without a new "down", since the pointer was already held by the
    // first.
    EXPECT_EQ(Now(), "0:Stationary@100,100 1:Began@800,900 | held");
    in.TouchEnd(0);
    host.Frame();
    // Finger 0 has ended, but finger 1 is still down, so there is no "up". That comes only when
    // the last finger lifts.
    EXPECT_EQ(Now(), "0:Ended@100,100 1:Stationary@800,900 | held");
    host.Frame();
    EXPECT_EQ(Now(), "1:Stationary@800,900 | held");
    in.TouchEnd(1);
    host.Frame();
    EXPECT_EQ(Now(), "1:Ended@800,900 | up");
}

TEST(Input, TheMouseIsThePrimaryPointerWithoutFingers) {
    eng::test::Host host;
    auto& in = host.input();
    in.MouseMove({10, 20});
    host.Frame();
    // Moving the mouse changes its position but presses nothing, and it never appears as a touch.
    EXPECT_EQ(Now(), " |");
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 10);
    in.MouseDown({300, 400});
    host.Frame();
    EXPECT_EQ(Now(), " | down held");
    in.MouseMove({320, 380});
    host.Frame();
    EXPECT_EQ(Now(), " | held");
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 380);
    in.MouseUp();
    host.Frame();
    EXPECT_EQ(Now(), " | up");
    in.MouseDown({1, 1});
    in.MouseUp();
    host.Frame();
    // Unlike a finger's tap, the click is not spread over two frames, and "held" is missing
    // because the button is already up when the frame is read.
    EXPECT_EQ(Now(), " | down up");  // a click within one frame is both
}

TEST(Input, ActionsOnFingersThatAreNotDownAreIgnored) {
    eng::test::Host host;
    auto& in = host.input();
    in.TouchMove(5, {1, 1});
    // Finger 5 never began, so neither the move nor the end may leave a touch or a pointer change
    // behind.
    in.TouchEnd(5);
    host.Frame();
    EXPECT_EQ(Now(), " |");
    in.TouchBegin(5, {10, 10});
    host.Frame();
    in.TouchBegin(5, {20, 20});  // already down: a move
    host.Frame();
    EXPECT_EQ(Now(), "5:Moved@20,20 | held");
}

TEST(InputState, AFingerTheBackendLosesIsCanceledOnceAndReleasesThePointer) {
    eng::InputState s;
    eng::RawInputFrame f;
    // One raw touch is the finger id, its position and whether it is down.
    f.touches = {{7, {50, 60}, true}};
    s.Sample(f);
    EXPECT_EQ(Describe(s.touches()), "7:Began@50,60");
    // An empty frame does not mention finger 7 at all. A real lift would be an entry with down set
    // to false, so the state reports Canceled here instead of Ended, at the last known position.
    s.Sample(eng::RawInputFrame{});
    EXPECT_EQ(Describe(s.touches()), "7:Canceled@50,60");
    EXPECT_TRUE(s.pointerUp());
    EXPECT_FALSE(s.pointerHeld());
    // The cancel lasts for one sample; after the next, the finger is forgotten and the release is
    // over.
    s.Sample(eng::RawInputFrame{});
    EXPECT_EQ(Describe(s.touches()), "");
    EXPECT_FALSE(s.pointerUp());
}

TEST(InputState, AFingerLiftedAndTouchedAgainWithinAFrameEndsAndBeginsAgain) {
    eng::InputState s;
    eng::RawInputFrame f;
    f.touches = {{2, {10, 10}, true}};
    s.Sample(f);
    // Two entries for the same finger in one frame, in the order they happened. Both must come out
    // as touches of their own; merging them by id would lose either the lift or the new touch.
    f.touches = {{2, {10, 10}, false}, {2, {90, 90}, true}};
    s.Sample(f);
    EXPECT_EQ(Describe(s.touches()), "2:Ended@10,10 2:Began@90,90");
    // The new touch is down at the end of the frame, so the pointer counts as held despite the
    // lift.
    EXPECT_TRUE(s.pointerHeld());
}

TEST(Input, AMousePressAfterALostReleaseStillPressesAndAStrayReleaseIsIgnored) {
    eng::test::Host host;
    auto& in = host.input();
    in.MouseUp();  // pressed outside the window, released inside
    host.Frame();
    EXPECT_EQ(Now(), " |");
    in.MouseDown({10, 10});
    host.Frame();
    in.MouseDown({20, 20});  // the release went missing outside the window
    host.Frame();
    // The second press is reported as a fresh "down" although no release came between, so a lost
    // release cannot swallow the next click.
    EXPECT_EQ(Now(), " | down held");
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 20);
}

TEST(InputSource, PollAppendsToTheClearedFrameAndKeepsItsStorage) {
    eng::ScriptedInput source;
    eng::RawInputFrame frame;
    // Room for more touches than are used, so the capacity checks below would notice if clearing
    // or polling gave the storage away.
    frame.touches.reserve(8);
    source.TouchBegin(4, {30, 40});
    for (int i = 0; i < 3; ++i) {  // touched, then held
        // Poll adds to what is in the frame, so the caller clears it first. The single TouchBegin
        // must then give exactly one entry on each of the three passes, as a held finger is
        // reported every time.
        frame.Clear();
        source.Poll(frame);
        ASSERT_EQ(frame.touches.size(), 1u);
        EXPECT_TRUE(frame.touches[0].down);
        EXPECT_GE(frame.touches.capacity(), 8u);
    }
    source.MouseDown({5, 6});
    frame.Clear();
    source.Poll(frame);
    EXPECT_TRUE(frame.mouseKnown && frame.mouseButton && frame.mousePressed);
    frame.Clear();
    EXPECT_TRUE(frame.touches.empty());
    // Clear resets the mouse flags along with the touches, so a press cannot leak into the next
    // poll.
    EXPECT_FALSE(frame.mouseKnown || frame.mouseButton || frame.mousePressed || frame.mouseReleased);
    EXPECT_GE(frame.touches.capacity(), 8u);
}

}  // namespace
