// The sprite gallery as the headless runner draws it: a portrait PNG of the game's sprites that is not
// blank, the same picture for the same run, and the whole catalogue laid out on its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/scenarios/SpriteGallery.h"
#include "game/fx/SpriteRecipes.h"
#include "tests/app/HeadlessRunOutput.h"

namespace {

using orbitwing::testing::ResultOf;
using orbitwing::testing::RunHeadlessWith;
using orbitwing::testing::RunOutput;

// Width and height from a PNG's header chunk; zeros when the file is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return {0, 0};
    auto be32 = [&](int at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    return {be32(16), be32(20)};
}

TEST(SpriteGalleryScenario, ScreenshotIsAPortraitPictureOfTheSprites) {
    ORBITWING_SKIP_WITHOUT_SDL();
    std::string png = (std::filesystem::temp_directory_path() / "orbitwing-gallery-test.png").string();
    std::filesystem::remove(png);
    RunOutput r = RunHeadlessWith("", "--scenario sprite-gallery --screenshot " + png + "@0.5");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    nlohmann::json result = ResultOf(r.out);
    EXPECT_EQ(result.value("screenshots", 0), 1) << r.out;
    eng::SpriteCatalogue catalogue;
    orbitwing::SpriteRecipes::RegisterAll(catalogue);
    EXPECT_EQ(result.value("sprites", 0), static_cast<int>(catalogue.Size()));  // the whole catalogue
    EXPECT_GT(result.value("drawnQuads", 0), 200);

    auto [w, h] = PngSize(png);
    EXPECT_EQ(w, 540u);
    EXPECT_EQ(h, 960u);
    // Not blank: most of the screen differs from its commonest colour and many colours show.
    ASSERT_TRUE(result["shots"].is_array()) << r.out;
    const nlohmann::json& shot = result["shots"][0];
    EXPECT_EQ(shot.value("width", 0), 540);
    EXPECT_EQ(shot.value("height", 0), 960);
    EXPECT_GT(shot.value("coverage", 0.0), 0.5) << r.out;
    EXPECT_GT(shot.value("colours", 0), 500) << r.out;
    EXPECT_GT(std::filesystem::file_size(png), 50000u);
    std::filesystem::remove(png);
}

TEST(SpriteGalleryScenario, TheSameRunDrawsTheSamePicture) {
    ORBITWING_SKIP_WITHOUT_SDL();
    const std::string args = "--scenario sprite-gallery --frames 20 --screenshot /dev/null@0.2";
    RunOutput a = RunHeadlessWith("", args);
    RunOutput b = RunHeadlessWith("", args);
    ASSERT_EQ(a.exitCode, 0) << a.out;
    EXPECT_EQ(ResultOf(a.out), ResultOf(b.out));
}

TEST(SpriteGallery, OrderKeepsFamiliesTogetherAndNumbersInOrder) {
    std::vector<std::string> names = {"bg_space_1", "boss_10", "duck_vitcon1_wing", "boss_2", "ship_2",
                                      "boss2_missile", "duck_vitcon1", "ship_1", "ui_panel", "egg_1"};
    std::vector<std::string> order = orbitwing::SpriteGallery::Order(names);
    EXPECT_EQ(order, (std::vector<std::string>{"ship_1", "ship_2", "duck_vitcon1", "egg_1", "boss_2", "boss_10",
                                               "boss2_missile", "ui_panel", "duck_vitcon1_wing", "bg_space_1"}));
}

}  // namespace
