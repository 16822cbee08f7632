// Skeletal-animation states: entering one plays its animation on track 0 with its loop flag, time scale
// and direction, then runs the state's own Enter.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/TestHost.h"
#include "game/core/FSMSystem.h"
#include "game/core/SkeletonState.h"

namespace {

using eng::skel::SkeletonAnimation;
using orbitwing::SkeletonState;

// The system type the states are built on. A state plays on skeAnim, so it must be set before the
// first GotoState.
class AnimSystem : public orbitwing::FSMSystem {
public:
    SkeletonAnimation* skeAnim = nullptr;
};

// A state that reports completion of its one-shot animation, as the form changes do.
class OneShot final : public SkeletonState<AnimSystem> {
public:
    int entered = 0;
    float timeScaleAtEnter = 0;
    // The track is null until the state has been entered, hence the check before asking it.
    void OnUpdate() override { isTrackComplete = track && track->IsComplete(); }

protected:
    // Reads the track with no null check, which relies on the base class having started the
    // animation before it calls Enter.
    void Enter() override {
        ++entered;
        timeScaleAtEnter = track->timeScale;
    }
};

// Members are built in the order they are declared: the host comes first because the node is
// created in its world, and the system because it is a component of that node. The host is also
// the member that is torn down last.
struct SkeletonStateFixture : ::testing::Test {
    eng::test::Host host;
    eng::Node& node = eng::Node::Create("ship");
    AnimSystem& sys = node.AddComponent<AnimSystem>();
    SkeletonStateFixture() {
        sys.skeAnim = &node.AddComponent<SkeletonAnimation>();
        // This skeleton supplies the animations named wave and grip that the tests play.
        sys.skeAnim->SetData("test_arm");
    }
};

TEST_F(SkeletonStateFixture, EnterSetsTrackZeroWithLoopTimeScaleAndReverseThenCallsEnter) {
    OneShot toPlane;
    // The long Setup takes the time scale, then loop, then reverse. The short one used further
    // down leaves the time scale out.
    toPlane.Setup(&sys, "wave", 2, false, true);
    sys.GotoState(&toPlane);
    auto* current = sys.skeAnim->state().Current(0);
    ASSERT_EQ(toPlane.track, current);
    EXPECT_EQ(current->animation->name, "wave");
    EXPECT_FALSE(current->loop);
    EXPECT_FLOAT_EQ(current->timeScale, 2);
    EXPECT_TRUE(current->reverse);
    EXPECT_EQ(toPlane.entered, 1);
    EXPECT_FLOAT_EQ(toPlane.timeScaleAtEnter, 2);  // Enter runs after the entry is set up
    EXPECT_FLOAT_EQ(sys.skeAnim->Pose().bones()[1].rotation, 180);  // reversed: starts from the end
}

TEST_F(SkeletonStateFixture, ShortSetupKeepsTheTimeScale) {
    SkeletonState<AnimSystem> idle;
    // Set before Setup, to show that the short form does not put the scale back to its default of
    // 1.
    idle.timeScale = 0.5f;
    idle.Setup(&sys, "wave", true, false);
    sys.GotoState(&idle);
    EXPECT_FLOAT_EQ(idle.track->timeScale, 0.5f);
    EXPECT_TRUE(idle.track->loop);
    EXPECT_FALSE(idle.track->reverse);
    SkeletonState<AnimSystem> fresh;
    fresh.Setup(&sys, "wave", true, false);
    EXPECT_FLOAT_EQ(fresh.timeScale, 1);
}

TEST_F(SkeletonStateFixture, NonLoopingEntryReportsCompletion) {
    OneShot once;
    once.Setup(&sys, "wave", 2, false, false);
    sys.GotoState(&once);
    // At 60 frames a second, one second of animation played at double speed takes 30 frames. The
    // checks at 29 and 31 frames leave one frame of room on either side.
    host.Frame(29);
    EXPECT_FALSE(once.isTrackComplete);
    host.Frame(2);  // 1 s of animation at time scale 2
    EXPECT_TRUE(once.isTrackComplete);
}

TEST_F(SkeletonStateFixture, AnimationQueuedAfterTheStatesEntryStartsAfterItsDelay) {
    SkeletonState<AnimSystem> attack;
    attack.Setup(&sys, "wave", false, false);
    sys.GotoState(&attack);
    // The entry is queued behind the running one instead of replacing it. Its delay of 0.5 s is 30
    // frames, so the attack is still current at frame 29 and the idle has taken over by frame 31.
    auto* idle = sys.skeAnim->state().AddAnimation(0, "grip", true, 0.5f);
    host.Frame(29);
    EXPECT_EQ(sys.skeAnim->state().Current(0), attack.track);
    host.Frame(2);
    EXPECT_EQ(sys.skeAnim->state().Current(0), idle);
}

TEST_F(SkeletonStateFixture, ReenteringRestartsTheAnimation) {
    SkeletonState<AnimSystem> idle;
    idle.Setup(&sys, "wave", true, false);
    sys.GotoState(&idle);
    host.Frame(20);
    // Going to the state that is already current must enter it again. If it were skipped,
    // trackTime would still stand at 20 frames, about 0.33 s.
    sys.GotoState(&idle);
    EXPECT_FLOAT_EQ(idle.track->trackTime, 0);
}

}  // namespace
