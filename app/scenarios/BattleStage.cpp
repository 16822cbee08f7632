/*
 * Sets the ground a battle scenario stands on: the view, the configuration and player data, the
 * sprites and sound, and its bounded number options. Nothing is kept here; results go into the
 * engine, the shared singletons or the caller's variables. The two functions that can fail say so
 * by their return value and a message.
 */
#include "app/scenarios/BattleStage.h"

#include "app/scenarios/Scenario.h"
#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/config/ConfigManager.h"
#include "game/core/QCameraExt.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"

namespace orbitwing {

eng::Node& BattleStage::Camera(eng::Engine& engine, const char* backdrop) {
    eng::Node& cam = eng::Node::Create("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>().orthographicSize = 5;
    cam.AddComponent<QCameraExt>();
    engine.clearColor = {0.01f, 0.01f, 0.04f, 1};
    eng::Node& bgNode = eng::Node::Create("Backdrop");
    bgNode.transform().SetPosition({0, 0, 5});
    auto& bg = bgNode.AddComponent<eng::SpriteRenderer>();
    bg.SetSprite(backdrop);
    bg.sortingLayer = -100;
    bg.color = {0.5f, 0.5f, 0.62f, 1};
    return cam;
}

const ShipCfR* BattleStage::TablesAndShip(eng::Engine& engine, int ship, std::string& error) {
    ConfigManager& config = ConfigManager::ins();
    if (!config.LoadAll(*engine.platform().files)) {
        error = config.error();
        return nullptr;
    }
    const ShipCfR* record = config.ship.Get(ship);
    if (!record) {
        error = "no ship " + std::to_string(ship) + " in ShipCf";
        return nullptr;
    }
    // Comes last, so a failed load or an unknown ship leaves the player data as it was.
    DataAPIController::ins().InitData({});
    return record;
}

void BattleStage::ArtAndSound(eng::Engine& engine) {
    eng::SpriteLibrary& sprites = engine.renderSystem().sprites();
    // Filled only while empty, so a second call registers nothing twice.
    if (sprites.catalogue().Size() == 0) SpriteRecipes::RegisterAll(sprites.catalogue());
    SFXManager::ins();
}

bool BattleStage::ReadInt(ScenarioContext& ctx, const char* name, int fallback, int lo, int hi, int& out) {
    std::string text = ctx.options.Option(name);
    // An empty value counts as not given, and the fallback is taken without a check against the
    // bounds.
    if (text.empty()) {
        out = fallback;
        return true;
    }
    auto v = eng::text::ParseInt64(text);
    // Compared before the narrowing cast, so a number too large for int is refused, not cut. With
    // bounds 1 to 7, "8" and "x" both fail and leave out untouched.
    if (!v || *v < lo || *v > hi) {
        ctx.Fail(std::string("--") + name + " takes a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ", got " + text);
        return false;
    }
    out = static_cast<int>(*v);
    return true;
}

}  // namespace orbitwing
