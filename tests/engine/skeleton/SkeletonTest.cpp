// Skeleton data and poses: bone world transforms, skins, keyed bone and slot animation, draw items and
// the loader's handling of faulty files.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::Vec2;
using eng::skel::Skeleton;
using eng::skel::SkeletonData;

// Compares with a tolerance, since turned positions come out of sine and cosine; `what` names the
// point in a failure message.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// The test rig: an arm at (1, 0) turned 90 degrees, a hand 2 along the arm and stretched twice along it.
struct ArmFixture : ::testing::Test {
    // The order of these members matters: the engine must exist before the data is loaded, and the
    // data before the skeleton is built on it.
    eng::test::Host host;
    std::shared_ptr<const SkeletonData> data = SkeletonData::Load("test_arm");
    Skeleton skeleton{data};
    // The name must exist in the rig, as the pointer is not checked. The reference shows the live
    // bone, so its values change with the next pose.
    const eng::skel::Bone& Bone(const char* name) { return *skeleton.FindBone(name); }
    // Resets first, so that values this animation has no keys for do not linger from an earlier
    // pose. World transforms are computed last because they derive from the local values the keys
    // have just changed.
    void Pose(const char* animation, float t) {
        skeleton.SetToSetupPose();
        data->FindAnimation(animation)->Apply(skeleton, t);
        skeleton.UpdateWorldTransform();
    }
};

// The hand lies 2 along an arm that points up from (1, 0), hence (1, 2). Its own scale of 2
// lengthens its x axis alone; the y axis stays one unit long. The fresh skeleton has these
// transforms without a call to update them.
TEST_F(ArmFixture, SetupPosePlacesChildBonesThroughTheirParents) {
    ASSERT_TRUE(data);
    ExpectNear(Bone("arm").world.t, {1, 0}, "arm origin");
    ExpectNear(Bone("hand").world.t, {1, 2}, "hand origin");
    ExpectNear(Bone("hand").world.x, {0, 2}, "hand x axis: turned with the arm, stretched by its own scale");
    ExpectNear(Bone("hand").world.y, {-1, 0}, "hand y axis");
}

// The hand comes before the arm although its bone hangs from the arm's: drawing follows the slots,
// not the bone tree. The placement is applied on top of the bones, so the 2 x 1 body around the
// origin has its bottom-left corner at (-1 + 10, -0.5).
TEST_F(ArmFixture, DrawItemsFollowDrawOrderAndTheObjectsPlacement) {
    std::vector<eng::skel::SkeletonDrawItem> items;
    skeleton.CollectDrawItems(eng::Affine2::Translation({10, 0}), items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(*items[0].sprite, "t_body");
    EXPECT_EQ(*items[1].sprite, "t_hand");
    EXPECT_EQ(*items[2].sprite, "t_arm");
    ExpectNear(items[0].corners[0], {9, -0.5f}, "body bottom-left");
    ExpectNear(items[0].corners[2], {11, 0.5f}, "body top-right");
    // The hand quad is centred 0.5 along the hand bone, which is stretched twice: 1 up from the hand.
    ExpectNear(items[1].world.t, {11, 3}, "hand centre");
    // The tint arrives as floats from 0 to 1; an alpha of 128 out of 255 is no round value, hence
    // the tolerance.
    EXPECT_FLOAT_EQ(items[1].color.r, 1);
    EXPECT_FLOAT_EQ(items[1].color.g, 0);
    EXPECT_NEAR(items[1].color.a, 128 / 255.0f, 1e-6);
}

TEST_F(ArmFixture, SkinsReplaceAttachmentsAndFallBackOnTheDefaultSkin) {
    EXPECT_EQ(data->skinNames(), (std::vector<std::string>{"default", "red"}));
    ASSERT_TRUE(skeleton.SetSkin("red"));
    // The red skin brings an arm of its own but no hand, so the hand's slot is filled from the
    // default skin.
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment->sprite, "t_arm_red");
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "t_hand");
    eng::LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_TRUE(log.Contains("Skeleton test_arm has no skin \"blue\""));
    // A failed change leaves the skin that was worn before.
    EXPECT_EQ(skeleton.skin()->name(), "red");
    ASSERT_TRUE(skeleton.SetSkin(""));
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment->sprite, "t_arm");
}

// Rotation keys are added to the setup rotation: 90 + 45 = 135 halfway and 90 + 90 = 180 at the
// end. The hand circles the arm's origin (1, 0) at a distance of 2, so it ends at (1 - 2, 0).
TEST_F(ArmFixture, BoneKeysOffsetTheSetupPose) {
    Pose("wave", 0.5f);
    EXPECT_FLOAT_EQ(Bone("arm").rotation, 135);
    float r = 135 * eng::kDeg2Rad;
    ExpectNear(Bone("hand").world.t, {1 + 2 * std::cos(r), 2 * std::sin(r)}, "hand follows the turning arm");
    Pose("wave", 1);
    ExpectNear(Bone("hand").world.t, {-1, 0}, "arm pointing left at the end");
}

TEST_F(ArmFixture, SteppedKeysHoldAndBezierKeysEase) {
    struct Case { const char* animation; float t; float rootX, armRotation; };
    // A stepped key holds the old value right up to the next key's time: 0 at 0.49, 1 from 0.5 on.
    // The eased turn covers 100 degrees from 90, half of it at half time.
    const Case cases[] = {{"step", 0.49f, 0, 90}, {"step", 0.5f, 1, 90}, {"step", 0.9f, 1, 90},
                          {"ease", 0.5f, 0, 140}, {"ease", 1, 0, 190}};
    for (const Case& c : cases) {
        Pose(c.animation, c.t);
        EXPECT_NEAR(Bone("root").x, c.rootX, 1e-4) << c.animation << " at " << c.t;
        EXPECT_NEAR(Bone("arm").rotation, c.armRotation, 1e-3) << c.animation << " at " << c.t;
    }
    Pose("ease", 0.25f);
    // Without easing a quarter of the time would give a quarter of the turn, 25 degrees.
    EXPECT_LT(Bone("arm").rotation - 90, 25);  // slow start
    EXPECT_FLOAT_EQ(data->FindAnimation("step")->duration, 1);  // the file asks for more than its keys
}

TEST_F(ArmFixture, SlotKeysSwapAttachmentsAndTint) {
    Pose("grip", 0.25f);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "t_hand");
    EXPECT_NEAR(skeleton.FindSlot("hand")->color.r, 0.75f, 1e-5);
    // Scale keys multiply the setup scale, where rotation keys add to it.
    EXPECT_FLOAT_EQ(Bone("hand").scaleX, 2 * 1.5f);
    EXPECT_FLOAT_EQ(Bone("hand").scaleY, 1);  // a scale key without y keeps the setup scale
    Pose("grip", 0.6f);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "t_fist");
    Pose("grip", 0.8f);
    // A key can also clear the slot, so code that reads an attachment has to expect null.
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment, nullptr);
    std::vector<eng::skel::SkeletonDrawItem> items;
    skeleton.CollectDrawItems({}, items);
    EXPECT_EQ(items.size(), 2u);  // a hidden slot draws nothing
    // The reset covers attachments as well as bones.
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->sprite, "t_hand");
}

// The loader logs each of these faults and goes on with the rest, so one bad entry does not cost
// the whole skeleton.
TEST(SkeletonData, FaultyPartsAreLoggedAndSkipped) {
    eng::test::Host host;
    eng::LogCapture log;
    auto json = eng::Json::parse(R"({
        "bones": [ { "name": "root" }, { "name": "wing", "parent": "nowhere" }, { "name": "root" } ],
        "slots": [ { "name": "a", "bone": "root" }, { "name": "b", "bone": "tail" } ],
        "skins": { "x": { "zzz": {} } },
        "animations": { "fly": { "bones": { "wing": { "spin": [] }, "ghost": {} },
                                 "slots": { "a": { "color": [ { "time": 1, "curve": "wobbly" } ] } } } } })");
    auto data = SkeletonData::FromJson(json, "broken");
    ASSERT_TRUE(data);
    // Of three bones the second "root" is dropped, while "wing" is kept and becomes a root of its
    // own, with parent -1.
    EXPECT_EQ(data->bones().size(), 2u);
    EXPECT_EQ(data->bones()[1].parent, -1);
    EXPECT_EQ(data->slots().size(), 1u);
    // The key with the unknown curve still counts: its time of 1 sets the duration.
    EXPECT_FLOAT_EQ(data->FindAnimation("fly")->duration, 1);
    for (const char* text : {"bone \"wing\" names unknown parent \"nowhere\"", "needs a name of its own (\"root\")",
                             "known bone (\"tail\")", "skin \"x\" names unknown slot \"zzz\"", "unknown timeline \"spin\"",
                             "bone \"ghost\" is no bone", "curve should be"})
        EXPECT_TRUE(log.Contains(text)) << text;
    // Faults of the file as a whole give null instead: a list where an object belongs, or no file
    // at all.
    EXPECT_FALSE(SkeletonData::FromJson(eng::Json::array(), "list"));
    EXPECT_FALSE(SkeletonData::Load("missing"));
    EXPECT_TRUE(log.Contains("Asset not found: skeletons/missing.skel.json"));
}

// The first copy is held past its engine's end. Its address can't be reused meanwhile, so unequal
// pointers really mean a second load.
TEST(SkeletonData, LoadSharesOneCopyPerEngine) {
    std::shared_ptr<const SkeletonData> first;
    {
        eng::test::Host host;
        first = SkeletonData::Load("test_arm");
        EXPECT_EQ(SkeletonData::Load("test_arm"), first);
    }
    eng::test::Host next;
    EXPECT_NE(SkeletonData::Load("test_arm"), first);  // a new engine reads its files again
}

}  // namespace
