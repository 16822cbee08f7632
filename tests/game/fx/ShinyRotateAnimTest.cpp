// The turning shine: it starts at -180 degrees when enabled, turns 5 degrees a physics step and wraps at
// 180; Enable and Disable switch the shine with it.
#include "game/fx/ShinyRotateAnim.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

struct ShinyFixture : ::testing::Test {
    eng::test::Host host;  // 1/60 s frames: physics steps of 0.02 s
    eng::Node& button = eng::Node::Create("Play");
    eng::ShineEffect& shine = button.AddComponent<eng::ShineEffect>();
    orbitwing::ShinyRotateAnim& anim = button.AddComponent<orbitwing::ShinyRotateAnim>();
};

TEST_F(ShinyFixture, TurnsFiveDegreesAPhysicsStepFromMinus180AndWraps) {
    EXPECT_EQ(anim.shiny.get(), &shine);
    EXPECT_FLOAT_EQ(shine.rotation, -180);
    host.Seconds(0.2);  // ten physics steps
    EXPECT_FLOAT_EQ(shine.rotation, -130);
    host.Seconds(1.3);  // 75 steps in all: 71 of them reach 175, the 72nd wraps
    EXPECT_FLOAT_EQ(shine.rotation, -165);
    eng::Time::setTimeScale(0);  // no physics steps while paused
    host.Frame(10);
    EXPECT_FLOAT_EQ(shine.rotation, -165);
}

TEST_F(ShinyFixture, EnableAndDisableSwitchTheShineWithTheTurning) {
    host.Seconds(0.1);
    anim.Disable();
    EXPECT_FALSE(shine.enabled());
    EXPECT_FALSE(anim.enabled());
    float held = shine.rotation;
    host.Seconds(0.2);
    EXPECT_FLOAT_EQ(shine.rotation, held);
    anim.Enable();
    EXPECT_TRUE(shine.enabled());
    EXPECT_TRUE(anim.enabled());
    EXPECT_FLOAT_EQ(shine.rotation, -180);  // enabled again: from the start
}

}  // namespace
