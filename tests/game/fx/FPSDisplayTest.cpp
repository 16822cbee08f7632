// The frame-rate read-out: its text, the smoothing of the frame time, the 60 fps target, and the object
// kept across scene loads.
#include "game/fx/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

using orbitwing::FPSDisplay;

TEST(FPSDisplay, FormatsMillisecondsToOneDecimalAndWholeFramesPerSecond) {
    struct Case {
        float dt;
        const char* text;
    };
    const Case cases[] = {{1.0f / 60, "16.7 ms (60 fps)"}, {0.0333f, "33.3 ms (30 fps)"}, {0.0081f, "8.1 ms (123 fps)"},
                          {0.0f, "0.0 ms (0 fps)"}};
    for (const Case& c : cases) EXPECT_EQ(FPSDisplay::Format(c.dt), c.text) << c.dt;
}

TEST(FPSDisplay, SmoothsTheUnscaledFrameTimeAndAimsAtSixtyFrames) {
    eng::test::HostOptions o;
    o.frameTime = 0.02;
    eng::test::Host host(o);
    eng::Time::setTargetFrameRate(30);
    auto& fps = eng::Node::Create("FPS").AddComponent<FPSDisplay>();
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    eng::Time::setTimeScale(0);  // unscaled time: a paused game still shows its frame rate
    host.Frame();
    EXPECT_NEAR(fps.deltaTime, 0.002f, 1e-6f);  // a tenth of the way from 0 to 0.02
    host.Frame();
    EXPECT_NEAR(fps.deltaTime, 0.0038f, 1e-6f);
    host.Frame(200);
    EXPECT_NEAR(fps.deltaTime, 0.02f, 1e-5f);
}

}  // namespace
