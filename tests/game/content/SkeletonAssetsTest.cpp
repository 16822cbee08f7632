// The game's skeleton rigs: every ship and the duck load cleanly, carry the animations and skins the game
// plays, really move their bones, join up where one animation hands over to the next, and use only sprite
// names the rig README lists for the art.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::skel::Skeleton;
using eng::skel::SkeletonData;
using eng::skel::SkeletonDrawItem;

// Rigs are checked through the draw items they produce rather than through their raw keys. PoseAt
// builds a skeleton, poses it at one moment and collects what would be drawn; SamePose compares
// two such lists, and Travel samples one animation over its length. The sprite names come from a
// second path: the README is scanned into a set, and each attachment of a rig must be in it. Both
// tests also capture the log, so a rig that loads with a complaint fails even when its poses are
// right.
eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/assets";
    return o;
}

// The draw items of the skeleton posed by one animation at time t.
std::vector<SkeletonDrawItem> PoseAt(const std::shared_ptr<const SkeletonData>& data, const std::string& animation,
                                     float t, const std::string& skin = "") {
    // A new skeleton and state for each call keep one pose from leaking into the next comparison.
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    eng::skel::AnimationState state(data);
    // The time is written straight onto the track, so no frames are stepped. Looping is off so
    // that a time equal to the duration gives the end pose instead of wrapping to the start.
    state.SetAnimation(0, animation, false)->trackTime = t;
    state.Apply(skeleton);
    // The animation only sets the bones' local values; the corners are right only once the world
    // transforms are worked out from them.
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonDrawItem> items;
    skeleton.CollectDrawItems({}, items);
    return items;
}

// Whether two poses draw the same sprites in the same places.
bool SamePose(const std::vector<SkeletonDrawItem>& a, const std::vector<SkeletonDrawItem>& b) {
    // Items are compared by index, so a different draw order counts as a different pose, and the
    // lists must be equally long before they are indexed.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Of the colour only alpha is compared; a change of tint alone goes unnoticed.
        if (*a[i].sprite != *b[i].sprite || std::fabs(a[i].color.a - b[i].color.a) > 1e-4f) return false;
        for (int c = 0; c < 4; ++c)
            if ((a[i].corners[c] - b[i].corners[c]).Length() > 1e-3f) return false;
    }
    return true;
}

// The largest distance any corner of the pose moves over the animation.
float Travel(const std::shared_ptr<const SkeletonData>& data, const std::string& animation) {
    // The animation must exist, as the pointer is read without a check; both tests assert that
    // before calling.
    const eng::skel::Animation* a = data->FindAnimation(animation);
    auto first = PoseAt(data, animation, 0);
    float most = 0;
    // Samples are spread over the whole length because a loop ends where it began, and comparing
    // only its ends would show no movement. For 0.8 seconds they fall at 0.1, 0.2 and so on up to
    // 0.8.
    for (int step = 1; step <= 8; ++step) {
        auto later = PoseAt(data, animation, a->duration * step / 8);
        // Parts can appear or vanish during an animation, so only indexes present in both poses
        // are compared.
        for (size_t i = 0; i < std::min(first.size(), later.size()); ++i)
            for (int c = 0; c < 4; ++c) most = std::max(most, (later[i].corners[c] - first[i].corners[c]).Length());
    }
    return most;
}

std::set<std::string> ReadmeSprites() {
    // If the file can't be opened the text stays empty, no name is listed, and the sprite checks
    // fail.
    std::ifstream in(std::string(ORBITWING_SOURCE_ROOT) + "/assets/skeletons/README.md");
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    std::set<std::string> names;
    // Only names in backticks count, and the first group is the name without them.
    std::regex quoted("`((ship|duck)_[a-zA-Z0-9_]+)`");
    // The iterator refers to the string and the regex without copying them, so both must be locals
    // that outlive the loop.
    for (auto it = std::sregex_iterator(s.begin(), s.end(), quoted); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        // One README entry stands for all seven ships: substr(6) of ship_N_hull is _hull, giving
        // ship_1_hull to ship_7_hull.
        if (name.rfind("ship_N_", 0) == 0)
            for (int n = 1; n <= 7; ++n) names.insert("ship_" + std::to_string(n) + name.substr(6));
        else names.insert(name);
    }
    return names;
}

void ExpectSpritesListed(const SkeletonData& data, const std::set<std::string>& listed) {
    // Goes through the skins and slots of the data, not through a pose, so attachments that no
    // checked pose shows are covered too.
    for (const auto& skin : data.skins())
        for (size_t slot = 0; slot < data.slots().size(); ++slot)
            for (const auto& a : skin.attachments(static_cast<int>(slot)))
                EXPECT_TRUE(listed.count(a.sprite)) << data.name() << " uses " << a.sprite << ", not in the README";
}

TEST(SkeletonAssets, ShipsHaveEveryFormAnimationAndJoinUpBetweenThem) {
    eng::test::Host host(GameAssets());
    eng::LogCapture log;
    auto listed = ReadmeSprites();
    std::set<float> hullLengths;
    for (int n = 1; n <= 7; ++n) {
        std::string name = "ske_ship_" + std::to_string(n);
        auto data = SkeletonData::Load(name);
        ASSERT_TRUE(data) << name;
        for (const char* slot : {"hull", "wing_l", "wing_r", "cockpit", "engine", "torso", "head", "arm_l", "arm_r",
                                 "leg_l", "leg_r", "backwing_l", "backwing_r"})
            EXPECT_GE(data->FindSlot(slot), 0) << name << " " << slot;
        // These strings are lookup keys and must match the rigs letter for letter.
        for (const char* anim : {"idle_plane", "tranform", "idle_robot", "robot_wing", "idle_robot_wing"}) {
            ASSERT_NE(data->FindAnimation(anim), nullptr) << name << " " << anim;
            EXPECT_GT(Travel(data, anim), 0.01f) << name << " " << anim << " should move its parts";
        }
        // The hand-over checks below use 1 and 0.6 as end times; with another duration they would
        // no longer look at the last pose.
        EXPECT_FLOAT_EQ(data->FindAnimation("tranform")->duration, 1.0f);
        EXPECT_FLOAT_EQ(data->FindAnimation("robot_wing")->duration, 0.6f);
        // Each hand-over, forwards and (for the form changes played backwards) in reverse, shows no jump.
        EXPECT_TRUE(SamePose(PoseAt(data, "idle_plane", 0), PoseAt(data, "tranform", 0))) << name;
        EXPECT_TRUE(SamePose(PoseAt(data, "tranform", 1), PoseAt(data, "idle_robot", 0))) << name;
        EXPECT_TRUE(SamePose(PoseAt(data, "idle_robot", 0), PoseAt(data, "robot_wing", 0))) << name;
        EXPECT_TRUE(SamePose(PoseAt(data, "robot_wing", 0.6f), PoseAt(data, "idle_robot_wing", 0))) << name;
        EXPECT_EQ(PoseAt(data, "idle_plane", 0).size(), 5u) << name << ": the plane shows only its plane parts";
        // All thirteen slots listed above are drawn in this form, against five for the plane.
        EXPECT_EQ(PoseAt(data, "idle_robot_wing", 0).size(), 13u) << name;
        // rfind from position 0 is a starts-with test, so a rig that borrows another ship's
        // picture fails.
        for (const auto& item : PoseAt(data, "idle_robot_wing", 0))
            EXPECT_EQ(item.sprite->rfind("ship_" + std::to_string(n) + "_", 0), 0u) << *item.sprite;
        ExpectSpritesListed(*data, listed);
        // A set keeps equal values once, so its size reaches seven only if no two hulls share a
        // height.
        hullLengths.insert(data->defaultSkin().Find(data->FindSlot("hull"), "hull")->height);
    }
    EXPECT_EQ(hullLengths.size(), 7u) << "the seven ships should differ in proportions";
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(SkeletonAssets, DuckHasItsAnimationsAndEverySkinTheTablesName) {
    eng::test::Host host(GameAssets());
    eng::LogCapture log;
    auto data = SkeletonData::Load("ske_duck");
    ASSERT_TRUE(data);
    // The list is compared in order, so adding, removing or moving a skin means changing it here.
    EXPECT_EQ(data->skinNames(), (std::vector<std::string>{"default", "vitcon1", "vitcon2", "vitcon3", "vitbom1",
                                                           "vitbom2", "vitcbg1", "vitcbg2"}));
    ASSERT_NE(data->FindAnimation("idle"), nullptr);
    ASSERT_NE(data->FindAnimation("hit"), nullptr);
    ASSERT_NE(data->FindAnimation("death"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 0.8f);
    EXPECT_FLOAT_EQ(data->FindAnimation("hit")->duration, 0.2f);
    for (const char* anim : {"idle", "hit", "death"}) EXPECT_GT(Travel(data, anim), 0.02f) << anim;
    // The idle loop and the end of a hit join the start of idle without a jump.
    EXPECT_TRUE(SamePose(PoseAt(data, "idle", 0), PoseAt(data, "idle", 0.8f)));
    // The hit is checked at its full 0.2 seconds, the moment idle takes over again.
    EXPECT_TRUE(SamePose(PoseAt(data, "hit", 0.2f), PoseAt(data, "idle", 0)));
    for (const std::string& skin : data->skinNames()) {
        auto items = PoseAt(data, "idle", 0, skin);
        bool body = false;
        // Each skin must bring its own body picture: vitcon1 needs duck_body_vitcon1.
        for (const auto& item : items) body = body || *item.sprite == "duck_body_" + skin;
        EXPECT_TRUE(body) << skin;
    }
    auto death = PoseAt(data, "death", 0.6f);
    for (const auto& item : death) EXPECT_LT(item.color.a, 0.01f) << *item.sprite << " should have faded out";
    // Takes in the attachments of all the skins, not only those posed above.
    ExpectSpritesListed(*data, ReadmeSprites());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
