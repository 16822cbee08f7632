/*
 * Prepares a battle scene in two stages, global state and game data first and the camera and pool
 * nodes after, so a failed table load returns before any node is created here.
 */
#include "bench/BattleBenchWorld.h"

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/QCameraExt.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/player/PickupPool.h"

namespace bench {

eng::test::HostOptions GameAssets() {
    eng::test::HostOptions o;
    o.assetRoot = ORBITWING_ASSET_ROOT;
    return o;
}

// SkipWithError does not leave the benchmark function, so the caller must check for nullptr and
// return itself.
orbitwing::LocalPool* SetUpBattle(eng::test::Host& host, benchmark::State& state) {
    // Static state outlives a host, and the library may call one benchmark function several times,
    // so what an earlier run left is cleared first.
    orbitwing::GameGlobalEvent::ClearAll();
    orbitwing::GameGlobalParam::ResetToStartValues();
    if (!orbitwing::ConfigManager::ins().LoadAll(*host.engine().platform().files)) {
        state.SkipWithError("the tables do not load");
        return nullptr;
    }
    orbitwing::DataAPIController::ins().InitData({});
    orbitwing::SpriteRecipes::RegisterAll(host.engine().renderSystem().sprites().catalogue());
    orbitwing::SFXManager::ins();
    eng::Node& cam = eng::Node::Create("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>().orthographicSize = 5;
    cam.AddComponent<orbitwing::QCameraExt>();
    orbitwing::LocalPool& pools = eng::Node::Create("LocalPool").AddComponent<orbitwing::LocalPool>();
    eng::Node::Create("PickupPool").AddComponent<orbitwing::PickupPool>();
    return &pools;
}

}  // namespace bench
