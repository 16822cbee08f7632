// Skeletal-animation systems: set-up finds the skeleton among the children, inactive ones included, and
// PlayAnim sets the animation on track 0 with its loop flag.
#include "game/fx/SkeletonSystem.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/TestHost.h"
#include "game/core/SkeletonState.h"

namespace {

using eng::Node;
using eng::skel::SkeletonAnimation;
using orbitwing::SkeletonSystem;

// The inactive skeleton comes first among the children and an active one follows. A search that
// skipped inactive nodes would return the second one, and the check would fail.
TEST(SkeletonSystem, SetupTakesTheFirstSkeletonUnderItInactiveOnesIncluded) {
    eng::test::Host host;
    Node& ship = Node::Create("ship");
    auto& sys = ship.AddComponent<SkeletonSystem>();
    Node& render = Node::Create("render", &ship);
    render.SetActive(false);
    auto& hidden = render.AddComponent<SkeletonAnimation>();
    Node::Create("later", &ship).AddComponent<SkeletonAnimation>();
    // Set-up is called by hand once the children exist; the system was added before there was a
    // skeleton to find.
    sys.Setup();
    EXPECT_EQ(sys.skeAnim.get(), &hidden);
}

TEST(SkeletonSystem, PlayAnimSetsTrackZeroWithTheLoopFlag) {
    eng::test::Host host;
    Node& duck = Node::Create("duck");
    auto& sys = duck.AddComponent<SkeletonSystem>();
    EXPECT_EQ(sys.PlayAnim("wave", true), nullptr);  // no skeleton yet: nothing to play
    auto& anim = Node::Create("render", &duck).AddComponent<SkeletonAnimation>();
    // The animation names are looked up in the skeleton's data, so the data has to be set before
    // PlayAnim can find "wave" or "grip".
    anim.SetData("test_arm");
    sys.Setup();
    eng::skel::TrackEntry* entry = sys.PlayAnim("wave", false);
    ASSERT_NE(entry, nullptr);
    // PlayAnim returns the live entry on track 0, not a copy, so a caller can go on to adjust the
    // running animation.
    EXPECT_EQ(anim.state().Current(0), entry);
    EXPECT_EQ(entry->animation->name, "wave");
    EXPECT_FALSE(entry->loop);
    EXPECT_TRUE(sys.PlayAnim("grip", true)->loop);
    // A second PlayAnim takes over track 0 at once and does not wait behind the first.
    EXPECT_EQ(anim.state().Current(0)->animation->name, "grip");
}

TEST(SkeletonSystem, DrivesSkeletonStates) {
    eng::test::Host host;
    Node& ship = Node::Create("ship");
    auto& sys = ship.AddComponent<SkeletonSystem>();
    Node::Create("render", &ship).AddComponent<SkeletonAnimation>().SetData("test_arm");
    sys.Setup();
    orbitwing::SkeletonState<SkeletonSystem> state;
    // The state receives the system, the animation name and a speed of 2. GotoState plays it
    // through the system and keeps the entry in state.track, where speed and reverse then show.
    state.Setup(&sys, "wave", 2, true, true);
    sys.GotoState(&state);
    ASSERT_NE(state.track, nullptr);
    EXPECT_FLOAT_EQ(state.track->timeScale, 2);
    EXPECT_TRUE(state.track->reverse);
}

}  // namespace
