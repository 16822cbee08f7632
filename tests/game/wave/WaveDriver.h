#pragma once
// The level's stand-in in the wave tests: a "LevelManager" object that waves are built under and that
// runs a wave's set-up and spawn to their end, the way a level mode does. Made in a world whose host is
// already running.
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestHost.h"
#include "game/wave/Wave.h"

namespace orbitwing::test {

class WaveDriver {
public:
    WaveDriver() : level_(&eng::Node::Create("LevelManager")), driver_(&level_->AddComponent<Driver>()) {}

    eng::Node& level() { return *level_; }

    // Runs Init to its end (set-up) and SetupWave (spawned), frame by frame; the wave still waits inactive.
    void SetUpAndSpawn(eng::test::Host& host, Wave& wave) {
        bool done = false;
        driver_->StartRoutine(InitThenSpawn(&wave, &done));
        EXPECT_TRUE(host.Until([&] { return done; }, 10000)) << "the set-up never finished";
    }

private:
    struct Driver : eng::Behaviour {};
    static eng::Routine InitThenSpawn(Wave* wave, bool* done) {
        co_await wave->Init();
        wave->SetupWave();
        *done = true;
    }

    eng::Node* level_;
    Driver* driver_;
};

}  // namespace orbitwing::test
