#pragma once
// What one boss attack has done: its runs, and the shots (volleys), bullets and length of its first
// finished run and of the one running now. The duel reports it; tests read it.
#include <cstdint>

namespace orbitwing {

struct AttackLog {
    int32_t runs = 0;        // entries
    int32_t finished = 0;    // runs that ended by returning to idle
    int32_t shots = 0;       // volleys fired in the current (or last) run
    int32_t bullets = 0;     // bullets fired in the current (or last) run
    double startTime = 0;    // scaled time at the current run's entry
    double seconds = 0;      // length of the last finished run
    int32_t firstShots = 0;  // the figures of the first finished run
    int32_t firstBullets = 0;
    double firstSeconds = 0;
    int32_t totalBullets = 0;  // over every run

    void Begin(double now) {
        ++runs;
        shots = bullets = 0;
        startTime = now;
    }
    void Shot(int32_t count) {
        ++shots;
        bullets += count;
        totalBullets += count;
    }
    void Finish(double now) {
        seconds = now - startTime;
        if (finished++ == 0) {
            firstShots = shots;
            firstBullets = bullets;
            firstSeconds = seconds;
        }
    }
};

}  // namespace orbitwing
