#pragma once
// The sequencer's drum kit: a sine kick with a falling pitch and a click, a noise snare with a tonal
// body, closed and open hats of high-passed noise. Each hit is rendered alone, then mixed by the caller.
#include <cstdint>

#include "engine/audio/synth/Signal.h"

namespace eng::synth {

// The kit's pieces.
enum class Drum { Kick, Snare, Hat, OpenHat };

class DrumKit {
public:
    // One hit at full velocity; seed varies the noise so repeated hits do not sound copied.
    static Signal Render(Drum drum, uint32_t seed);
    static double Length(Drum drum);   // seconds one hit rings
};

}  // namespace eng::synth
