// The effect camera: switched on and off for the boss explosion.
#include "game/fx/EffectCam.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"

namespace {

TEST(EffectCam, ActiveAndDeactiveSwitchItsCamera) {
    eng::test::Host host;
    eng::Node& n = eng::Node::Create("EffectCam");
    auto& cam = n.AddComponent<eng::Camera>();
    auto& effect = n.AddComponent<orbitwing::EffectCam>();
    EXPECT_EQ(&orbitwing::EffectCam::ins(), &effect);
    effect.Deactive();
    EXPECT_FALSE(cam.enabled());
    // The flag alone is not enough: a disabled camera must also be gone from the list of all
    // cameras.
    EXPECT_EQ(std::count(eng::Camera::All().begin(), eng::Camera::All().end(), &cam), 0);
    effect.Active();
    // Called twice on purpose: a repeated switch-on must leave one entry in the list, so the count
    // below is 1 and not 2.
    effect.Active();
    EXPECT_TRUE(cam.enabled());
    EXPECT_EQ(std::count(eng::Camera::All().begin(), eng::Camera::All().end(), &cam), 1);
}

TEST(EffectCam, WithoutACameraItDoesNothing) {
    eng::test::Host host;
    auto& effect = eng::Node::Create("EffectCam").AddComponent<orbitwing::EffectCam>();
    effect.Active();
    effect.Deactive();
    // Still null after both calls, so neither one adds a camera to the node to have something to
    // switch.
    EXPECT_EQ(effect.cam.get(), nullptr);
}

}  // namespace
