// The laser beam: on and off only switch a beam in the other state, a width reaches both ends, the beam
// runs between the given points, and the texture scales are read once on first use.
#include "game/fx/LaserRender.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::Node;
using orbitwing::LaserRender;

// Counts how often the beam's renderer is switched on.
class CountingLine : public eng::LineRenderer {
public:
    // Counts calls of OnEnable, so a beam that is switched on again while already on shows up as a
    // second count.
    int enables = 0;
    void OnEnable() override {
        ++enables;
        eng::LineRenderer::OnEnable();
    }
};

// Members are built in the order written: the host comes first because the nodes live in its
// engine, and the beam hangs under the ship before the laser is added there.
struct LaserFixture : ::testing::Test {
    eng::test::Host host;
    Node& ship = Node::Create("S_05");
    CountingLine& line = Node::Create("beam", &ship).AddComponent<CountingLine>();
    LaserRender& laser = ship.AddComponent<LaserRender>();
    LaserFixture() {
        eng::Material& m = line.material();
        m.SetShader("Laser");
        m.SetTextureScale("_MainTex", {2, 1});
        m.SetTextureScale("_Noise", {0.5f, 3});
        line.setEnabled(false);
        // Attaching the line to an active node can already have counted an enable, so the count
        // starts again from zero and the tests see just what the laser does.
        line.enables = 0;
    }
};

TEST_F(LaserFixture, TurningOnTwiceLeavesTheBeamOnOnce) {
    // Taken while the beam is off, so the comparisons below hold whatever else the host has
    // enabled.
    const size_t before = host.engine().renderSystem().enabledRenderers();
    laser.TurnOn();
    laser.TurnOn();
    EXPECT_TRUE(line.enabled());
    EXPECT_EQ(line.enables, 1);
    EXPECT_EQ(host.engine().renderSystem().enabledRenderers(), before + 1);
    laser.TurnOff();
    laser.TurnOff();
    EXPECT_FALSE(line.enabled());
    EXPECT_EQ(host.engine().renderSystem().enabledRenderers(), before);
}

TEST_F(LaserFixture, WidthReachesBothEndsAndTheBeamRunsBetweenThePoints) {
    laser.SetLaserWidth(0.35f);
    EXPECT_FLOAT_EQ(line.startWidth, 0.35f);
    EXPECT_FLOAT_EQ(line.endWidth, 0.35f);
    laser.RenderLaser({0, -1, 0}, {0.5f, 9, 0});
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_EQ(line.points[0], (eng::Vec3{0, -1, 0}));
    EXPECT_EQ(line.points[1], (eng::Vec3{0.5f, 9, 0}));
}

TEST_F(LaserFixture, TheFirstCallRecordsTheTextureScalesOnce) {
    // Set-up is lazy: adding the component reads nothing, and the first call fetches the renderer,
    // its material and both texture scales.
    EXPECT_FALSE(laser.isSetup);
    laser.RenderLaser({}, {0, 1, 0});
    EXPECT_TRUE(laser.isSetup);
    EXPECT_EQ(laser.lineRenderer.get(), &line);
    EXPECT_EQ(laser.material, &line.material());
    EXPECT_EQ(laser.defaultMainTexScale, (eng::Vec2{2, 1}));
    EXPECT_EQ(laser.curMainTexScale, (eng::Vec2{2, 1}));
    EXPECT_EQ(laser.defaultNoiseScale, (eng::Vec2{0.5f, 3}));
    // Changing the material after set-up shows whether a later call reads it again; TurnOn must
    // leave the recorded {2, 1} alone, not pick up {7, 7}.
    line.material().SetTextureScale("_MainTex", {7, 7});
    laser.TurnOn();
    EXPECT_EQ(laser.defaultMainTexScale, (eng::Vec2{2, 1}));
}

// Set-up counts as done even when it finds no renderer, so isSetup being true does not promise a
// lineRenderer, and each call has to cope with null.
TEST(LaserRenderAlone, WithoutALineRendererEveryCallIsHarmless) {
    eng::test::Host host;
    auto& laser = Node::Create("bare").AddComponent<LaserRender>();
    laser.TurnOn();
    laser.SetLaserWidth(1);
    laser.RenderLaser({}, {1, 1, 0});
    laser.TurnOff();
    EXPECT_TRUE(laser.isSetup);
    EXPECT_EQ(laser.lineRenderer.get(), nullptr);
}

}  // namespace
