// The sprite gallery as the headless runner draws it: a portrait PNG of the game's sprites that is not
// blank, the same picture for the same run, and the whole catalogue laid out on its pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenarios/SpriteGallery.h"
#include "game/fx/SpriteRecipes.h"
#include "tests/app/GalleryShot.h"

namespace {

using orbitwing::testing::ExpectTheSameRunDrawsTheSamePicture;
using orbitwing::testing::ShootGallery;

TEST(SpriteGalleryScenario, ScreenshotIsAPortraitPictureOfTheSprites) {
    ORBITWING_SKIP_WITHOUT_SDL();
    nlohmann::json result = ShootGallery("sprite-gallery", "0.5", {0.5, 500});  // most of the screen, many colours
    eng::SpriteCatalogue catalogue;
    orbitwing::SpriteRecipes::RegisterAll(catalogue);
    EXPECT_EQ(result.value("sprites", 0), static_cast<int>(catalogue.Size()));  // the whole catalogue
    EXPECT_GT(result.value("drawnQuads", 0), 200);
}

TEST(SpriteGalleryScenario, TheSameRunDrawsTheSamePicture) {
    ORBITWING_SKIP_WITHOUT_SDL();
    ExpectTheSameRunDrawsTheSamePicture("--scenario sprite-gallery --frames 20 --screenshot /dev/null@0.2");
}

TEST(SpriteGallery, OrderKeepsFamiliesTogetherAndNumbersInOrder) {
    std::vector<std::string> names = {"bg_space_1", "boss_10", "duck_vitcon1_wing", "boss_2", "ship_2",
                                      "boss2_missile", "duck_vitcon1", "ship_1", "ui_panel", "egg_1"};
    std::vector<std::string> order = orbitwing::SpriteGallery::Order(names);
    EXPECT_EQ(order, (std::vector<std::string>{"ship_1", "ship_2", "duck_vitcon1", "egg_1", "boss_2", "boss_10",
                                               "boss2_missile", "ui_panel", "duck_vitcon1_wing", "bg_space_1"}));
}

}  // namespace
