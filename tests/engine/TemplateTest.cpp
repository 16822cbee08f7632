// Object templates and copies of live subtrees.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/TestTracer.h"

using enginetest::TestTracer;

namespace {

TEST(Template, CarriesTuningPoseAndReferencesIntoItsOwnSubtree) {
    eng::test::Host host;
    eng::Node* n = eng::Instantiate("Test/Turret");
    ASSERT_NE(n, nullptr);
    auto* t = n->GetComponent<TestTracer>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->label, "turret");
    EXPECT_FLOAT_EQ(t->rate, 0.25f);
    EXPECT_EQ(t->count, 3);
    EXPECT_EQ(t->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t->sprite, "bullet_s1");
    // The expected value is an 8-bit channel of 128 scaled to the range 0 to 1, about 0.502.
    EXPECT_FLOAT_EQ(t->tint.g, 128.0f / 255.0f);
    EXPECT_EQ(n->layer(), 7);
    EXPECT_NEAR(n->transform().rotationZ(), 90.0f, 1e-4);
    // These fields refer to objects inside the template, one to a node and one to a component.
    // They must be bound to the new instance's own objects, even though the muzzle node is
    // inactive.
    ASSERT_TRUE(t->muzzle);
    EXPECT_EQ(t->muzzle->name(), "Muzzle");
    EXPECT_FALSE(t->muzzle->activeSelf());
    ASSERT_TRUE(t->barrel);
    EXPECT_EQ(t->barrel->label, "barrel");
    // Muzzle sits at (0, 0.75) under a parent turned 90° and scaled 2, at (1, 2).
    eng::Vec3 p = t->muzzle->transform().position();
    // The offset (0, 0.75) scaled by 2 is (0, 1.5), turning it by 90° gives (-1.5, 0), and adding
    // (1, 2) gives (-0.5, 2).
    EXPECT_NEAR(p.x, 1 - 1.5f, 1e-5);
    EXPECT_NEAR(p.y, 2.0f, 1e-5);
}

TEST(Template, MissingTemplateOrUnknownComponentIsLoggedNotFatal) {
    eng::test::Host host;
    eng::LogCapture log;
    EXPECT_EQ(eng::Instantiate("Test/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Template not found: Test/Nothing"));
    eng::Node* broken = eng::Instantiate("Test/Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("Unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(log.Contains("\"count\" should be a whole number"));
    // The rejected value leaves the field at its initial 0, and the tracer itself is still created
    // beside the unknown component.
    EXPECT_EQ(broken->GetComponent<TestTracer>()->count, 0);
}

TEST(Template, CopyOfLiveSubtreeRemapsInnerReferencesAndKeepsOuterOnes) {
    eng::test::Host host;
    eng::Node* original = eng::Instantiate("Test/Turret");
    auto& outside = eng::Node::Create("outside");
    auto* t = original->GetComponent<TestTracer>();
    t->count = 9;  // a live change is copied too
    auto* inner = original->FindChild("Barrel")->GetComponent<TestTracer>();
    // The child now refers to a node outside the subtree about to be copied, the case where
    // remapping would be wrong.
    inner->muzzle = &outside;

    eng::Node* copy = eng::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<TestTracer>();
    EXPECT_EQ(c->count, 9);
    ASSERT_TRUE(c->muzzle);
    EXPECT_NE(c->muzzle.get(), t->muzzle.get());
    EXPECT_TRUE(c->muzzle->transform().IsChildOf(copy->transform()));
    // The barrel reference is to a component, so its node is compared with the child found by name
    // in the copy.
    EXPECT_EQ(&c->barrel->node(), copy->FindChild("Barrel"));
    EXPECT_EQ(copy->FindChild("Barrel")->GetComponent<TestTracer>()->muzzle.get(), &outside);
}

TEST(Template, CopiesRunCreationHooksEvenWhenDeactivatedRightAfter) {
    // Pools instantiate copies active and switch them off, so every copy has run its creation hook.
    eng::test::Host host;
    eng::Node* model = eng::Instantiate("Test/Turret");
    model->SetActive(false);
    // Building the model has already logged its own hooks. Clearing them leaves only what the copy
    // does.
    enginetest::Trace().clear();
    eng::Node* copy = eng::Instantiate(*model);
    EXPECT_TRUE(enginetest::Trace().empty());  // the copy is inactive like its model
    copy->SetActive(true);
    copy->SetActive(false);
    // Create is held back until the first activation and then runs directly before Enable, parent
    // before child. Disable follows the same order. There is no Start entry because no frame runs
    // between the two calls.
    EXPECT_EQ(enginetest::TraceText(), "turret:Create turret:Enable barrel:Create barrel:Enable turret:Disable barrel:Disable");
}

}  // namespace
