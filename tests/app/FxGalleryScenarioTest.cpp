// The effects gallery as the headless runner draws it: a portrait PNG that is not blank, with every
// effect, skeleton, laser and text made, the same picture for the same run, and particles simulated even
// when nothing is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;

TEST(FxGalleryScenario, ScreenshotShowsTheEffectsAndIsNotBlank) {
    ORBITWING_SKIP_WITHOUT_SDL();
    std::string png = (std::filesystem::temp_directory_path() / "orbitwing-fx-gallery-test.png").string();
    std::filesystem::remove(png);
    RunOutput r = RunHeadlessWith("", "--scenario fx-gallery --screenshot " + png + "@1.0");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_EQ(result.value("screenshots", 0), 1) << r.out;
    EXPECT_GE(result.value("effects", 0), 10);
    EXPECT_EQ(result.value("skeletons", 0), 7);  // three ships and four ducks
    EXPECT_EQ(result.value("lasers", 0), 2);     // the beam's glow and core
    EXPECT_GE(result.value("texts", 0), 10);
    EXPECT_TRUE(result.value("button", false));
    EXPECT_GT(result.value("mostParticles", 0), 150);
    EXPECT_GT(result.value("drawnQuads", 0), 200);
    ASSERT_TRUE(result["shots"].is_array()) << r.out;
    const nlohmann::json& shot = result["shots"][0];
    EXPECT_EQ(shot.value("width", 0), 540);
    EXPECT_EQ(shot.value("height", 0), 960);
    // Not blank: half the screen differs from its commonest colour, and it is full of colours.
    EXPECT_GT(shot.value("coverage", 0.0), 0.4) << r.out;
    EXPECT_GT(shot.value("colours", 0), 600) << r.out;
    EXPECT_GT(std::filesystem::file_size(png), 50000u);
    std::filesystem::remove(png);
}

TEST(FxGalleryScenario, TheSameRunDrawsTheSamePicture) {
    ORBITWING_SKIP_WITHOUT_SDL();
    const std::string args = "--scenario fx-gallery --frames 40 --screenshot /dev/null@0.6";
    RunOutput a = RunHeadlessWith("", args);
    RunOutput b = RunHeadlessWith("", args);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(ResultOf(a.out), ResultOf(b.out));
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
