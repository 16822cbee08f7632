// The effects gallery as the headless runner draws it: a portrait PNG that is not blank, with every
// effect, skeleton, laser and text made, the same picture for the same run, and particles simulated even
// when nothing is drawn.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GalleryShot.h"
#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ExpectTheSameRunDrawsTheSamePicture;
using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;
using orbitwing::testing::ShootGallery;

TEST(FxGalleryScenario, ScreenshotShowsTheEffectsAndIsNotBlank) {
    ORBITWING_SKIP_WITHOUT_SDL();
    nlohmann::json result = ShootGallery("fx-gallery", "1.0", {0.4, 600});  // half the screen, full of colours
    EXPECT_GE(result.value("effects", 0), 10);
    EXPECT_EQ(result.value("skeletons", 0), 7);  // three ships and four ducks
    EXPECT_EQ(result.value("lasers", 0), 2);     // the beam's glow and core
    EXPECT_GE(result.value("texts", 0), 10);
    EXPECT_TRUE(result.value("button", false));
    EXPECT_GT(result.value("mostParticles", 0), 150);
    EXPECT_GT(result.value("drawnQuads", 0), 200);
}

TEST(FxGalleryScenario, TheSameRunDrawsTheSamePicture) {
    ORBITWING_SKIP_WITHOUT_SDL();
    ExpectTheSameRunDrawsTheSamePicture("--scenario fx-gallery --frames 40 --screenshot /dev/null@0.6");
}

TEST(FxGalleryScenario, HeadlessItSimulatesEffectsButDrawsNothing) {
    RunOutput r = RunHeadlessWith("", "--scenario fx-gallery --frames 60");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_GT(result.value("mostParticles", 0), 150) << r.out;
    EXPECT_EQ(result.value("drawnQuads", -1), 0);
    EXPECT_EQ(r.out.find("SPRITE LIB KEY"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Shader \""), std::string::npos) << r.out;
}

}  // namespace
