// The order of creation, enable, start, per-frame, disable and destroy hooks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/testing/TestHost.h"
#include "tests/engine/TestTracer.h"

using enginetest::TestTracer;
using enginetest::Trace;
using enginetest::TraceText;

namespace {

// Only Create/Enable/Start/Disable/Destroy: per-frame hooks are noise for these cases.
std::string LifecycleTrace() {
    std::string s;
    for (const auto& t : Trace()) {
        // Trace lines have the form label:Hook, so the colon keeps a label from being mistaken for
        // a hook. Plain markers such as "added" pass through and show where the test's own steps
        // fell.
        if (t.find(":Update") != std::string::npos || t.find(":Late") != std::string::npos ||
            t.find(":Fixed") != std::string::npos)
            continue;
        s += (s.empty() ? "" : " ") + t;
    }
    return s;
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; act is a plain function pointer, so its lambda cannot capture anything.
struct LifecycleCase {
    const char* name;
    void (*act)(eng::test::Host&);
    const char* expected;
};

// The label is set only after AddComponent returns. On an active node Create and Enable have run
// by then and are traced under the default "t"; on an inactive node they come later and carry the
// given label.
TestTracer& AddTracer(eng::Node& n, const char* label) {
    auto& t = n.AddComponent<TestTracer>();
    t.label = label;
    return t;
}

const LifecycleCase kCases[] = {
    {"AddToActiveNodeRunsCreateAndEnableAtOnceStartNextFrame",
     [](eng::test::Host& h) {
         auto& n = eng::Node::Create("n");
         n.AddComponent<TestTracer>();  // label "t" until set: the hooks ran inside the call
         Trace().push_back("added");
         h.Frame();
     },
     "t:Create t:Enable added t:Start"},
    {"AddToInactiveNodeWaitsForActivation",
     [](eng::test::Host& h) {
         auto& n = eng::Node::Create("n");
         // Switched off before the component is added, so no hook may run until the activation
         // below, not even Create.
         n.SetActive(false);
         AddTracer(n, "a");
         h.Frame();
         Trace().push_back("activate");
         n.SetActive(true);
         h.Frame();
     },
     "activate a:Create a:Enable a:Start"},
    {"ChildUnderInactiveParentWakesWithParent",
     [](eng::test::Host& h) {
         auto& p = eng::Node::Create("p");
         p.SetActive(false);
         auto& c = eng::Node::Create("c", &p);
         AddTracer(p, "p");
         AddTracer(c, "c");
         // Activating the parent wakes its own component first, Create and Enable together, and
         // then the child's. Both Starts wait for the frame.
         p.SetActive(true);
         h.Frame();
         // The child is disabled along with the parent, although its own active flag was never
         // changed.
         p.SetActive(false);
     },
     "p:Create p:Enable c:Create c:Enable p:Start c:Start p:Disable c:Disable"},
    {"DisablingBehaviourRunsDisableOnlyOnce",
     [](eng::test::Host& h) {
         auto& n = eng::Node::Create("n");
         auto& t = AddTracer(n, "b");
         h.Frame();
         // Only this line traces Disable. Switching the node off and on adds nothing while the
         // behaviour itself is disabled, and Enable comes with the last call.
         t.setEnabled(false);
         n.SetActive(false);
         n.SetActive(true);
         t.setEnabled(true);
     },
     // Created and enabled inside AddComponent, before the label was set.
     "t:Create t:Enable b:Start b:Disable b:Enable"},
    {"DestroyDefersHooksToEndOfFrame",
     [](eng::test::Host& h) {
         auto& n = eng::Node::Create("n");
         auto& c = eng::Node::Create("c", &n);
         AddTracer(n, "n");
         AddTracer(c, "c");
         h.Frame();
         // Destroy only marks the node, so "marked" is traced before any Disable. At the end of
         // the frame the parent's component gets Disable and Destroy, followed by the child's.
         eng::Destroy(n);
         Trace().push_back("marked");
         h.Frame();
     },
     "t:Create t:Enable t:Create t:Enable n:Start c:Start marked n:Disable n:Destroy c:Disable c:Destroy"},
    {"ComponentDestroyedBeforeItsFirstFrameNeverStarts",
     [](eng::test::Host& h) {
         auto& n = eng::Node::Create("n");
         // Added and destroyed during one frame: its start was still pending when the frame ended.
         auto once = std::make_shared<bool>(false);
         // The hook stays registered for the second frame as well; the shared flag limits its work
         // to the first run.
         h.engine().AddFrameHook(eng::FramePhase::AfterRoutines, [&n, once] {
             if (*once) return;
             *once = true;
             // The destroyed component still gets Disable and Destroy at the end of the frame,
             // after the second one's Create and Enable, but never a Start.
             eng::Destroy(AddTracer(n, "a"));
             AddTracer(n, "b");
         });
         h.Frame();
         // The second frame is what gives "b" its Start; it was added too late in the first.
         h.Frame();
     },
     "t:Create t:Enable t:Create t:Enable a:Disable a:Destroy b:Start"},
    {"TemplateHooksRunAfterWholeSubtreeIsBuilt",
     [](eng::test::Host&) { eng::Instantiate("Test/Turret"); },
     // The muzzle node is authored inactive: its component waits.
     "turret:Create turret:Enable barrel:Create barrel:Enable"},
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInOrder) {
    eng::test::Host host;
    // The trace is shared between tests, so it must be emptied before the case acts.
    Trace().clear();
    GetParam().act(host);
    EXPECT_EQ(LifecycleTrace(), GetParam().expected);
}

// Names each run after its row instead of its index, so a failure tells which case broke.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, DestroyedObjectLeavesDispatchAndReferencesAtOnce) {
    eng::test::Host host;
    auto& n = eng::Node::Create("n");
    auto& t = AddTracer(n, "x");
    // Both references are taken while the objects live, so the checks after Destroy show them
    // turning empty before the end-of-frame hooks have run.
    eng::Ref<TestTracer> ref(&t);
    eng::Ref<eng::Node> nodeRef(&n);
    host.Frame();
    Trace().clear();
    eng::Destroy(n);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    // Passing true includes inactive objects, so even the widest search must not return a
    // destroyed one.
    EXPECT_EQ(eng::World::Current().FindFirst<TestTracer>(true), nullptr);
    host.Frame();
    // The unfiltered trace is compared here: no per-frame hook may run for the destroyed object in
    // the frame that finishes it.
    EXPECT_EQ(TraceText(), "x:Disable x:Destroy");
    EXPECT_EQ(eng::World::Current().liveNodeCount(), 0u);
}

TEST(Lifecycle, BehaviourAddedDuringUpdateJoinsNextFrame) {
    // Adds one tracer from inside its own update. Without the flag it would add another on every
    // frame.
    struct Spawner : eng::Behaviour {
        bool spawned = false;
        void OnUpdate() override {
            if (spawned) return;
            spawned = true;
            auto& t = node().AddComponent<TestTracer>();
            t.label = "late";
        }
    };
    eng::test::Host host;
    eng::Node::Create("s").AddComponent<Spawner>();
    host.Frame();
    // Drops the first frame, in which the tracer was only added; what follows is from the second
    // frame alone.
    Trace().clear();
    host.Frame();
    // Started in the next frame's first-run pass, then updated in that frame.
    EXPECT_NE(TraceText().find("late:Start"), std::string::npos);
    EXPECT_LT(TraceText().find("late:Start"), TraceText().find("late:Update"));
}

TEST(Lifecycle, FindFirstHonoursInactiveFlagInPreOrder) {
    eng::test::Host host;
    auto& a = eng::Node::Create("a");
    auto& hidden = eng::Node::Create("hidden", &a);
    hidden.SetActive(false);
    AddTracer(hidden, "hidden");
    auto& b = eng::Node::Create("b");
    AddTracer(b, "b");
    // The walk visits a, then its child hidden, then b. With false the inactive child is passed
    // over and b is found; with true the child comes first.
    EXPECT_EQ(eng::World::Current().FindFirst<TestTracer>(false)->label, "b");
    EXPECT_EQ(eng::World::Current().FindFirst<TestTracer>(true)->label, "hidden");
}

}  // namespace
