#pragma once
// A wave for tests and scenarios only: no enemies; it is over T seconds after it started, T being its
// data's finishFollowTime. It joins the wave factory under kind kTimedWave and writes each step of its
// life cycle to `steps`.
#include <string>
#include <vector>

#include "game/wave/Wave.h"
#include "game/wave/path/WaveType.h"

namespace orbitwing::test {

inline constexpr WaveType kTimedWave = static_cast<WaveType>(100);  // no game wave uses it

class W_Timed : public Wave {
public:
    float elapsed = 0;        // seconds since StartWave
    std::string steps;        // "setup spawned started over", as they happen

    eng::Routine Setup(const Wave_Data& waveData, eng::Node* waveParent) override;  // one spawn step
    void SetupWave() override;
    std::vector<EnemyBase*> GetAllEnemies() override { return {}; }
    void StartWave() override;
    bool IsOver() override;    // T seconds after the start
    void OnOver() override;    // destroys the wave object
    void OnUpdate() override;  // counts the time while started

private:
    void Step(const char* what);
};

// Joins W_Timed to the wave factory (idempotent); true.
bool JoinTimedWave();

}  // namespace orbitwing::test
