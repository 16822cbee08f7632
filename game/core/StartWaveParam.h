#pragma once
// What the HUD is told when a wave starts.
namespace orbitwing {

struct StartWaveParam {
    int level = 0;        // level id
    int wave = 0;         // 1-based number of the starting wave
    int maxWave = 0;      // waves in the battle
    bool isBoss = false;  // the starting wave is a boss wave
};

}  // namespace orbitwing
