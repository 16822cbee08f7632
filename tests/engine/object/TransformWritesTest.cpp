// A transform written with the value it already has stays as it was (its subtree too), so layouts that
// write every frame cost nothing while nothing moves; any other value, -0 included, is a change.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiRect.h"

namespace {

TEST(TransformWrites, TheSameValueChangesNothingAndAnyOtherValueMovesTheSubtree) {
    eng::test::Host host;
    eng::Node& parent = eng::Node::Create("parent");
    eng::Node& child = eng::Node::Create("child", &parent);
    parent.transform().SetLocalPosition({1, 2, 0});
    child.transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(child.transform().position(), (eng::Vec3{1, 3, 0}));
    const uint64_t parentVersion = parent.transform().version(), childVersion = child.transform().version();

    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalRotation(parent.transform().localRotation());
    parent.transform().SetLocalScale({1, 1, 1});
    parent.transform().SetPosition({1, 2, 0});
    EXPECT_EQ(parent.transform().version(), parentVersion);
    EXPECT_EQ(child.transform().version(), childVersion);

    parent.transform().SetLocalPosition({1, -0.0f, 0});  // equal to 0 but not the same bits
    parent.transform().SetLocalPosition({1, 0.0f, 0});
    EXPECT_NE(child.transform().version(), childVersion);
    EXPECT_FALSE(std::signbit(parent.transform().localPosition().y));
    parent.transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(child.transform().position(), (eng::Vec3{1, 2, 0}));
}

// A final component is found by its exact type, and by its bases through the cast as before.
TEST(TransformWrites, FinalComponentsAreFoundByTypeAndByBase) {
    eng::test::Host host;
    eng::Node& n = eng::Node::Create("n");
    EXPECT_EQ(n.GetComponent<eng::UiRect>(), nullptr);
    eng::UiRect& rect = n.AddComponent<eng::UiRect>();
    EXPECT_EQ(n.GetComponent<eng::UiRect>(), &rect);
    EXPECT_EQ(n.GetComponent<const eng::UiRect>(), &rect);
    EXPECT_EQ(n.GetComponent<eng::Behaviour>(), &rect);
}

}  // namespace
