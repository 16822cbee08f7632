/*
 * Appends a word to one string at each stage a wave passes, and adds up frame time while it is
 * started, so a test can compare the whole order of calls at once.
 */
#include "tests/game/wave/W_Timed.h"

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/core/GameUltis.h"

namespace orbitwing::test {

void W_Timed::Step(const char* what) {
    if (!steps.empty()) steps += " ";
    steps += what;
}

eng::Routine W_Timed::Setup(const Wave_Data& /*waveData*/, eng::Node* /*waveParent*/) {
    co_await eng::wait::Seconds{wait};
    Step("setup");
}

void W_Timed::SetupWave() { Step("spawned"); }

void W_Timed::StartWave() {
    Wave::StartWave();
    // Play time restarts from zero, so IsOver measures from the latest start.
    elapsed = 0;
    Step("started");
}

bool W_Timed::IsOver() { return isStart && elapsed >= data.finishFollowTime; }

void W_Timed::OnOver() {
    Step("over");
    eng::Destroy(node());
}

void W_Timed::OnUpdate() {
    if (isStart) elapsed += eng::Time::deltaTime();
}

bool JoinTimedWave() { return GameUltis::RegisterWaveKind<W_Timed>(kTimedWave); }

}  // namespace orbitwing::test
