// Every sprite the content names has a recipe: the picture columns of the tables, the names the code
// looks up, and the sprites of the UI panel templates (a missing one shows as a blank square).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/fx/SpriteRecipes.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {
namespace {

// Every "sprite" value and every entry of a "ships" list in a template, depth first.
void CollectSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "sprite" && it->is_string()) out.insert(it->get<std::string>());
            else if (it.key() == "ships" && it->is_array())
                for (const auto& s : *it) out.insert(s.get<std::string>());
            else CollectSprites(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectSprites(e, out);
    }
}

TEST(SpriteNames, EveryTableCodeAndPanelSpriteHasARecipe) {
    test::DataTestWorld w;
    eng::SpriteCatalogue& sprites = w.host().engine().renderSystem().sprites().catalogue();
    if (sprites.Size() == 0) SpriteRecipes::RegisterAll(sprites);
    const ConfigManager& c = ConfigManager::ins();
    std::set<std::string> named;
    for (const auto& r : c.ship.GetAllRecord()) named.insert({r.Img(), r.RobotImg()});
    for (const auto& r : c.robot.GetAllRecord()) named.insert({r.Img(), r.CardImg()});
    for (const auto& r : c.booster.GetAllRecord()) named.insert(r.Img());
    for (const auto& r : c.box.GetAllRecord()) named.insert({r.Img(), r.Cap(), r.Main()});
    for (const auto& r : c.goldIAP.GetAllRecord()) named.insert(r.Img());
    for (const auto& r : c.crystalIAP.GetAllRecord()) named.insert(r.Img());
    EXPECT_EQ(named.size(), 53u) << "distinct pictures of the tables (robots are named twice)";
    for (const char* code : {"coin", "crystal", "noAds", "starOn", "starOff", "icHard", "icDanger", "icNormal", "coinPile1", "coinPile2"})
        named.insert(code);
    const std::filesystem::path ui = std::filesystem::path(ORBITWING_ASSET_ROOT) / "ui";
    for (const auto& e : std::filesystem::directory_iterator(ui)) {
        std::ifstream in(e.path());
        CollectSprites(nlohmann::json::parse(in), named);
    }
    for (const std::string& name : named) EXPECT_TRUE(sprites.Has(name)) << name << " has no recipe";
}

}  // namespace
}  // namespace orbitwing
