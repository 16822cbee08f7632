// Lines and electric links: ends reach every particle line, the link's box spans its ends, and a link
// whose end is deactivated or destroyed drops its ends and disappears in the same frame.
#include "game/fx/LineParExt.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/TestHost.h"
#include "game/fx/LinePar.h"
#include "game/fx/ParticleLine.h"

namespace {

using eng::Node;
using orbitwing::LinePar;
using orbitwing::LineParExt;
using orbitwing::ParticleLine;

// An enemy that switches another object off in its own update of a chosen frame.
class Killer : public eng::Behaviour {
public:
    Node* victim = nullptr;
    // Counts down once per update and strikes when it reads 0. With 2, the updates read 2, 1 and
    // 0, so the victim goes in the third frame; the default of -1 starts below zero and does not
    // strike.
    int inFrames = -1;
    void OnUpdate() override {
        if (inFrames-- == 0 && victim) victim->SetActive(false);
    }
};

struct LinkFixture : ::testing::Test {
    eng::test::Host host;
    Node& a = Node::Create("enemy a");
    Node& b = Node::Create("enemy b");
    Node& link = Node::Create("link");
    LineParExt* ext = nullptr;
    ParticleLine* core = nullptr;
    ParticleLine* glow = nullptr;
    // The link is inactive while it is put together, so its box and both particle lines are in
    // place when it becomes active and the LineParExt looks for them.
    LinkFixture() {
        link.SetActive(false);
        link.AddComponent<eng::BoxCollider2D>().setSize({1, 0.3f});
        core = &Node::Create("core", &link).AddComponent<ParticleLine>();
        glow = &Node::Create("glow", &link).AddComponent<ParticleLine>();
        ext = &link.AddComponent<LineParExt>();
        link.SetActive(true);
        a.transform().SetPosition({-1, 0, 0});
        b.transform().SetPosition({2, 4, 0});
    }
};

TEST_F(LinkFixture, EndsReachEveryParticleLine) {
    ASSERT_EQ(ext->particleLines.size(), 2u);  // found under the link
    ext->SetAB(&a, &b);
    EXPECT_EQ(core->a.get(), &a);
    EXPECT_EQ(glow->b.get(), &b);
    // Replacing one end must be passed on to the particle lines as well, not just stored in the
    // link.
    ext->SetB(&a);
    EXPECT_EQ(ext->b.get(), &a);
    EXPECT_EQ(core->b.get(), &a);
}

TEST_F(LinkFixture, TheBoxSpansTheEndsKeepingItsHeight) {
    // Before it has ends, the link holds the box's own size; the height of 0.3 is what later
    // updates keep while the width changes.
    EXPECT_EQ(ext->currentSize, (eng::Vec2{1, 0.3f}));
    ext->SetAB(&a, &b);
    ext->CalUpdate();
    auto* box = link.GetComponent<eng::BoxCollider2D>();
    // From (-1, 0) to (2, 4) the offset is (3, 4): the length is 5, the middle is (0.5, 2) and the
    // angle is atan2(4, 3), about 53.13 degrees.
    EXPECT_NEAR(box->size().x, 5, 1e-5f);
    EXPECT_FLOAT_EQ(box->size().y, 0.3f);
    EXPECT_NEAR(link.transform().position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(link.transform().position().y, 2, 1e-5f);
    EXPECT_NEAR(link.transform().rotationZ(), 53.1301f, 1e-3f);
    // The second end is now straight below the first, 3 units away, which gives -90 degrees. This
    // time the frame itself must update the box, as CalUpdate is not called by hand.
    b.transform().SetPosition({-1, -3, 0});
    host.Frame();
    EXPECT_NEAR(box->size().x, 3, 1e-5f);
    EXPECT_NEAR(link.transform().rotationZ(), -90, 1e-3f);
}

TEST_F(LinkFixture, AnEndDeactivatedDuringTheFrameTakesTheLinkDownInThatFrame) {
    ext->SetAB(&a, &b);
    auto& killer = Node::Create("killer").AddComponent<Killer>();
    killer.victim = &b;
    killer.inFrames = 2;
    // Two frames use up the countdown without a strike, so the link must still be up here; the
    // next frame is the one that switches the end off.
    host.Frame(2);
    EXPECT_TRUE(link.activeSelf());
    host.Frame();
    EXPECT_FALSE(link.activeSelf());
    // Both ends are dropped, the one still alive included, and the particle lines lose theirs too,
    // so a link that is used again does not start from old ends.
    EXPECT_EQ(ext->a.get(), nullptr);
    EXPECT_EQ(ext->b.get(), nullptr);
    EXPECT_EQ(core->a.get(), nullptr);
}

TEST_F(LinkFixture, ADestroyedEndTakesTheLinkDownToo) {
    ext->SetAB(&a, &b);
    host.Frame();
    // A destroyed end never passes through SetActive(false) in this test, so the link must also
    // notice an end that no longer exists.
    eng::Destroy(a);
    host.Frame();
    EXPECT_FALSE(link.activeSelf());
}

// An end that was never set is not a lost end. With no ends, or with just one, the link must wait
// and not switch itself off.
TEST_F(LinkFixture, ALinkStillWaitingForItsEndsStaysUp) {
    host.Frame(3);
    EXPECT_TRUE(link.activeSelf());
    ext->SetA(&a);
    host.Frame();
    EXPECT_TRUE(link.activeSelf());
}

TEST(LinePar, ListedParticleLinesAreTheOnesItSets) {
    eng::test::Host host;
    Node& line = Node::Create("line");
    line.SetActive(false);
    auto& listed = Node::Create("listed", &line).AddComponent<ParticleLine>();
    auto& other = Node::Create("other", &line).AddComponent<ParticleLine>();
    auto& par = line.AddComponent<LinePar>();
    // The list is filled before the line becomes active. A list that already has entries is kept
    // as it is, so the other particle line under the same node gets no end.
    par.particleLines = {&listed};
    line.SetActive(true);
    Node& end = Node::Create("end");
    par.SetA(&end);
    EXPECT_EQ(listed.a.get(), &end);
    EXPECT_EQ(other.a.get(), nullptr);
}

}  // namespace
