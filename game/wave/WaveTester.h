#pragma once
// A developer harness that plays one wave file on its own, outside any level: it builds the wave, sets
// it up under itself, then spawns it after 1 s and starts it 1 s later. Only the kinds listed in
// Supports play; the others are refused with a log line.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/wave/Wave.h"
#include "game/wave/path/WaveType.h"

namespace orbitwing {

class WaveTester : public eng::Behaviour {
public:
    std::string waveName;  // the wave file's template: "Wave/" + waveName
    eng::Ref<Wave> wave;   // the wave being played, once built
    bool started = false;  // StartWave has run

    static bool Supports(WaveType type);  // the kinds the harness plays

    void OnStart() override;                   // begins the run once
    void Reflect(eng::Reflector& r) override;  // waveName

private:
    eng::Routine Run();  // build, set up, wait 1 s, spawn, wait 1 s, start
};

}  // namespace orbitwing
