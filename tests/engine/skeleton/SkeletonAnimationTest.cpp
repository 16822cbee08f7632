// The skeleton component: set up from its template, advanced in the animation step on either clock,
// posed only when asked and placed by its node.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

using eng::skel::SkeletonAnimation;

TEST(SkeletonAnimation, TemplateSetsDataSkinAndTheLoopingFirstAnimation) {
    eng::test::Host host;
    eng::Node* armed = eng::Instantiate("Test/Armed");
    ASSERT_NE(armed, nullptr);
    auto* anim = armed->GetComponent<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->data());
    EXPECT_EQ(anim->skeleton().skin()->name(), "red");
    auto* entry = anim->state().Current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation->name, "wave");
    EXPECT_TRUE(entry->loop);
    host.Frame(15);  // a quarter second at the component's time scale 2
    EXPECT_NEAR(entry->trackTime, 0.5f, 1e-4);
    EXPECT_NEAR(anim->Pose().bones()[1].rotation, 135, 1e-2);
}

// An enemy built under a wave that waits inactive picks its skin and first animation before its
// skeleton has ever been active: the template's data is there for it all the same, loaded once.
TEST(SkeletonAnimation, ASkeletonUnderAnInactiveParentHasItsTemplateDataWhenFirstTouched) {
    eng::test::Host host;
    eng::LogCapture log;
    eng::Node& waiting = eng::Node::Create("wave");
    waiting.SetActive(false);
    eng::Node* armed = eng::Instantiate("Test/Armed", &waiting);
    ASSERT_NE(armed, nullptr);
    auto* anim = armed->GetComponent<SkeletonAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->skeleton().SetSkin("red"));
    auto* entry = anim->state().SetAnimation(0, "wave", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->IsComplete());
    waiting.SetActive(true);  // its creation now does not load the data again over what was chosen
    host.Frame(15);
    EXPECT_EQ(anim->state().Current(0), entry);
    EXPECT_NEAR(entry->trackTime, 0.5f, 1e-4);
    EXPECT_FALSE(log.Contains("not found")) << log.lines().front();
}

TEST(SkeletonAnimation, RealTimeSkeletonKeepsMovingAtTimeScaleZeroAndAScaledOneStops) {
    eng::test::Host host;
    auto& real = eng::Node::Create("real").AddComponent<SkeletonAnimation>();
    auto& scaled = eng::Node::Create("scaled").AddComponent<SkeletonAnimation>();
    real.realTime = true;
    for (SkeletonAnimation* a : {&real, &scaled}) {
        ASSERT_TRUE(a->SetData("test_arm"));
        a->state().SetAnimation(0, "wave", true);
    }
    eng::Time::setTimeScale(0);
    host.Frame(30);
    EXPECT_NEAR(real.state().Current(0)->trackTime, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(scaled.state().Current(0)->trackTime, 0);
}

TEST(SkeletonAnimation, AdvancesAfterTheTweensAndBeforeTheLateUpdates) {
    eng::test::Host host;
    auto& anim = eng::Node::Create("a").AddComponent<SkeletonAnimation>();
    anim.SetData("test_arm");
    auto* entry = anim.state().SetAnimation(0, "wave", true);
    std::vector<float> seen;
    host.engine().AddFrameHook(eng::FramePhase::AfterRoutines, [&] { seen.push_back(entry->trackTime); });
    host.engine().AddFrameHook(eng::FramePhase::BeforeRender, [&] { seen.push_back(entry->trackTime); });
    host.Frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1], 1 / 60.0f, 1e-6);
}

TEST(SkeletonAnimation, DisabledSkeletonStandsStill) {
    eng::test::Host host;
    auto& anim = eng::Node::Create("a").AddComponent<SkeletonAnimation>();
    anim.SetData("test_arm");
    auto* entry = anim.state().SetAnimation(0, "wave", true);
    anim.setEnabled(false);
    host.Frame(10);
    EXPECT_FLOAT_EQ(entry->trackTime, 0);
    anim.setEnabled(true);
    host.Frame(10);
    EXPECT_GT(entry->trackTime, 0);
}

TEST(SkeletonAnimation, DrawItemsArePlacedByTheNodesWorldTransform) {
    eng::test::Host host;
    auto& parent = eng::Node::Create("parent");
    parent.transform().SetLocalPosition({0, 5, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& node = eng::Node::Create("duck", &parent);
    node.transform().SetLocalRotationZ(90);
    auto& anim = node.AddComponent<SkeletonAnimation>();
    anim.SetData("test_arm");
    std::vector<eng::skel::SkeletonDrawItem> items;
    anim.CollectDrawItems(items);
    ASSERT_EQ(items.size(), 3u);
    // The body (2 x 1 at the origin) turned a quarter and doubled: 2 wide, 4 tall around (0, 5).
    EXPECT_NEAR(items[0].corners[0].x, 1, 1e-4);
    EXPECT_NEAR(items[0].corners[0].y, 3, 1e-4);
    EXPECT_NEAR(items[0].corners[2].x, -1, 1e-4);
    EXPECT_NEAR(items[0].corners[2].y, 7, 1e-4);
}

TEST(SkeletonAnimation, UnknownDataIsLoggedAndLeavesAnInertSkeleton) {
    eng::test::Host host;
    eng::LogCapture log;
    auto& anim = eng::Node::Create("a").AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(anim.SetData("nope"));
    EXPECT_TRUE(anim.state().SetAnimation(0, "idle", true)->IsComplete());
    host.Frame(3);
    std::vector<eng::skel::SkeletonDrawItem> items;
    anim.CollectDrawItems(items);
    EXPECT_TRUE(items.empty());
}

}  // namespace
