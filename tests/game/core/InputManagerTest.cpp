// The ship's pointer: presses inside the cool-down, the finger it follows when another finger stays,
// the changed flag, and the mouse when no finger is down.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/core/InputManager.h"

namespace {

using orbitwing::InputManager;

// Every event as "Down x,y", "Stay x,y[ changed]", "Up x,y", space separated.
struct Recorder {
    std::string log;
    void Add(const char* what, eng::Vec2 p, bool changed = false) {
        if (!log.empty()) log += " ";
        log += std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        if (changed) log += " changed";
    }
    std::string Take() {
        std::string s;
        s.swap(log);
        return s;
    }
};

InputManager& Make(Recorder& rec) {
    auto& node = eng::Node::Create("input");
    auto& im = node.AddComponent<InputManager>();
    im.OnDown.Subscribe(node, [&rec](eng::Vec2 p) { rec.Add("Down", p); });
    im.OnUp.Subscribe(node, [&rec](eng::Vec2 p) { rec.Add("Up", p); });
    im.OnStayDown.Subscribe(node, [&rec](eng::Vec2 p, bool changed) { rec.Add("Stay", p, changed); });
    return im;
}

TEST(InputManager, SecondPressWithinCooldownIsIgnored) {
    eng::test::Host host;
    Recorder rec;
    Make(rec);
    host.input().TouchBegin(0, {540, 400});
    host.Frame();
    EXPECT_EQ(rec.Take(), "Down 540,400 Stay 540,400 changed");
    host.input().TouchEnd(0);
    host.Frame();
    EXPECT_EQ(rec.Take(), "Up 540,400");
    host.Frame(16);  // the second press starts 0.3 s after the first
    rec.Take();
    host.input().TouchBegin(0, {300, 500});
    host.Frame();
    EXPECT_EQ(rec.Take(), "Stay 300,500 changed");
    host.Frame();
    EXPECT_EQ(rec.Take(), "Stay 300,500");
    host.input().TouchEnd(0);
    host.Frame();
    EXPECT_EQ(rec.Take(), "Up 300,500");
}

TEST(InputManager, APressIsAcceptedOnceTheCooldownHasPassed) {
    eng::test::Host host;
    Recorder rec;
    InputManager& im = Make(rec);
    host.input().TouchBegin(0, {1, 1});
    host.input().TouchEnd(0);
    host.Frame(2);
    EXPECT_EQ(rec.Take(), "Down 1,1 Stay 1,1 changed Up 1,1");
    // 28 frames after the press: 0.47 s, refused; the refusal does not restart the count.
    host.Frame(26);
    host.input().TouchBegin(0, {2, 2});
    host.input().TouchEnd(0);
    host.Frame(2);
    EXPECT_EQ(rec.Take(), "Stay 2,2 changed Up 2,2");
    // 33 frames after the first press: 0.55 s.
    host.Frame(3);
    EXPECT_GE(im.timeCount, im.cd);
    host.input().TouchBegin(0, {4, 4});
    host.Frame();
    EXPECT_EQ(rec.Take(), "Down 4,4 Stay 4,4 changed");
    EXPECT_LT(im.timeCount, 0.02f);
}

TEST(InputManager, LiftingTheFollowedFingerFollowsTheFirstRemainingTouchAndReportsTheChangeOnce) {
    eng::test::Host host;
    Recorder rec;
    InputManager& im = Make(rec);
    host.input().TouchBegin(4, {100, 100});
    host.Frame();
    EXPECT_EQ(rec.Take(), "Down 100,100 Stay 100,100 changed");
    host.input().TouchBegin(9, {800, 900});
    host.Frame();
    EXPECT_EQ(rec.Take(), "Stay 100,100 changed");  // still the first finger
    host.input().TouchMove(9, {810, 905});
    host.input().TouchEnd(4);
    host.Frame();
    EXPECT_EQ(rec.Take(), "Stay 100,100");  // the lifted finger is listed once more, at its last place
    host.Frame();
    EXPECT_EQ(rec.Take(), "Stay 810,905 changed");
    EXPECT_EQ(im.lastestFingerId, 9);
    host.input().TouchMove(9, {820, 910});
    host.Frame();
    EXPECT_EQ(rec.Take(), "Stay 820,910");
    host.input().TouchEnd(9);
    host.Frame();
    EXPECT_EQ(rec.Take(), "Up 820,910");
}

TEST(InputManager, WithoutFingersTheMouseIsFollowed) {
    eng::test::Host host;
    Recorder rec;
    InputManager& im = Make(rec);
    host.input().MouseMove({50, 60});
    host.Frame();
    EXPECT_EQ(rec.Take(), "");
    EXPECT_FLOAT_EQ(im.pos.x, 50);
    host.input().MouseDown({70, 80});
    host.Frame();
    host.input().MouseMove({75, 85});
    host.Frame();
    host.input().MouseUp();
    host.Frame();
    EXPECT_EQ(rec.Take(), "Down 70,80 Stay 70,80 Stay 75,85 Up 75,85");
}

}  // namespace
