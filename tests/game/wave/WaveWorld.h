#pragma once
// A headless field for the wave tests: the test assets, a battle camera 10 units high (5.625 across,
// centred on the origin), an enemy table whose enemy 1 is the stand-in "test_duck", a seeded random
// stream, and a level manager that drives a wave the way a level mode does.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameConstant.h"
#include "game/core/QCameraExt.h"
#include "game/fx/SpriteRecipes.h"
#include "game/wave/Wave.h"
#include "tests/game/wave/WaveDriver.h"

namespace orbitwing::test {

class WaveWorld {
public:
    explicit WaveWorld(double frameTime = 1.0 / 60.0) : host_(Options(frameTime)) {
        eng::Node& cam = eng::Node::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        cam.AddComponent<QCameraExt>();
        EXPECT_TRUE(ConfigManager::ins().enemy.CreateBinaryFile(
            "id,hp,template,skin,explodeType,shootCount,isChase,spawnId\n1,30,test_duck,,0,1,0,0\n"))
            << ConfigManager::ins().enemy.error();
        GameConstant::rnd = eng::Rng(7);
        SpriteRecipes::RegisterAll(host_.engine().renderSystem().sprites().catalogue());
    }

    eng::test::Host& host() { return host_; }
    eng::Node& level() { return waves_.level(); }

    // Builds a wave from data under the level manager.
    Wave* Build(Wave_Data data) {
        if (data.name.empty()) data.name = "test_wave";
        return Wave::Build(data, &waves_.level());
    }
    // Runs Init to its end (set-up) and SetupWave (spawned); the wave still waits inactive.
    void SetUpAndSpawn(Wave& wave) { waves_.SetUpAndSpawn(host_, wave); }

private:
    static eng::test::HostOptions Options(double frameTime) {
        eng::test::HostOptions o;
        o.frameTime = frameTime;
        return o;
    }

    eng::test::Host host_;
    WaveDriver waves_;
};

// One follower of enemy 1 along the listed segment ids with their waits.
inline MP_Follower_Data Follow(std::vector<int> paths, std::vector<float> delays, float speed = 4, bool loop = false) {
    return {1, speed, loop, std::move(paths), std::move(delays)};
}
inline MP_Path_Data Segment(int id, eng::Vec2 a, eng::Vec2 b) { return {id, a, b, {}, MP_Path_Type::LINEAR}; }

}  // namespace orbitwing::test
