// The battle camera's play field: fitting the authored size to narrow screens, the edges that follow
// the camera, and the on-screen test with a widened area.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/core/CameraScale.h"
#include "game/core/QCameraExt.h"

namespace {

using orbitwing::CameraScale;
using orbitwing::QCameraExt;

eng::test::HostOptions Screen(int w, int h) {
    eng::test::HostOptions o;
    o.screen = {w, h};
    return o;
}

// The size is set before the caller adds QCameraExt or CameraScale. The tests check the fitted
// size right after AddComponent, so a size set later would replace the fitted one.
eng::Camera& CameraNode(float size) {
    auto& n = eng::Node::Create("Main Camera");
    n.transform().SetPosition({0, 0, -10});
    auto& cam = n.AddComponent<eng::Camera>();
    cam.orthographicSize = size;
    return cam;
}

TEST(QCameraExt, ANarrowScreenShowsMoreHeightAndTheSameWidth) {
    eng::test::Host host(Screen(900, 1950));  // 9:19.5
    eng::Camera& cam = CameraNode(5);
    auto& ext = cam.node().AddComponent<QCameraExt>();
    EXPECT_EQ(ext.main.get(), &cam);
    // Size 5 fitted for 9:16 grows by the ratio of the two aspects: 5 x (9/16) / (900/1950) = 5 x
    // 0.5625 / 0.461538 = 6.09375.
    EXPECT_FLOAT_EQ(cam.orthographicSize, 6.09375f);
    // Twice the fitted size. The width then follows from it: 12.1875 x 900/1950 = 5.625.
    EXPECT_FLOAT_EQ(ext.Height(), 12.1875f);
    EXPECT_FLOAT_EQ(ext.Width(), 5.625f);  // what size 5 shows across a 9:16 screen
}

TEST(QCameraExt, ThePortraitScreenKeepsTheAuthoredSize) {
    eng::test::Host host(Screen(1080, 1920));
    eng::Camera& cam = CameraNode(5);
    auto& ext = cam.node().AddComponent<QCameraExt>();
    EXPECT_FLOAT_EQ(cam.orthographicSize, 5);
    EXPECT_FLOAT_EQ(ext.Width(), 5.625f);
}

TEST(QCameraExt, CameraScaleFitsAnyOtherCameraTheSameWay) {
    eng::test::Host host(Screen(900, 1950));
    eng::Camera& cam = CameraNode(5);
    cam.node().AddComponent<CameraScale>();
    EXPECT_FLOAT_EQ(cam.orthographicSize, 6.09375f);
}

TEST(QCameraExt, EdgesFollowTheCameraAndScaleWidensTheArea) {
    eng::test::Host host(Screen(1080, 1920));
    eng::Camera& cam = CameraNode(5);
    auto& ext = cam.node().AddComponent<QCameraExt>();
    // Half the width: 5 x 1080/1920 = 2.8125.
    EXPECT_FLOAT_EQ(ext.Right(), 2.8125f);
    EXPECT_FLOAT_EQ(ext.Up(), 5);
    eng::Vec2 justOutside{2.9f, 0};
    EXPECT_FALSE(ext.IsInCamera2D(justOutside));
    // The scale stretches the half width to 2.8125 x 1.2 = 3.375, which takes in x = 2.9.
    EXPECT_TRUE(ext.IsInCamera2D(justOutside, 1.2f));
    EXPECT_TRUE(ext.IsInCamera2D({0, -5}));  // the edge itself is inside

    // The camera moves after the component was added, so the edges have to come from its present
    // position and not from values kept at start. The point at x = 2.9 is now inside, as the right
    // edge is at 3.8125.
    cam.transform().SetPosition({1, 2, -10});
    EXPECT_FLOAT_EQ(ext.Left(), 1 - 2.8125f);
    EXPECT_FLOAT_EQ(ext.Right(), 1 + 2.8125f);
    EXPECT_FLOAT_EQ(ext.Up(), 7);
    EXPECT_FLOAT_EQ(ext.Down(), -3);
    EXPECT_TRUE(ext.IsInCamera2D(justOutside));
}

}  // namespace
