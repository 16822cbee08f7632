/*
 * Turns a cutoff in Hz into the per-sample coefficient that LowPass and HighPass apply.
 */
#include "engine/audio/synth/OnePole.h"

#include <cmath>

#include "engine/audio/synth/Signal.h"

namespace eng::synth {

void OnePole::SetCutoff(float hz) {
    // The upper limit is 19845 Hz at a rate of 44100.
    double fc = hz < 1.0f ? 1.0 : (hz > 0.45f * Signal::kRate ? 0.45 * Signal::kRate : hz);
    coefficient_ = static_cast<float>(1.0 - std::exp(-6.283185307179586 * fc / Signal::kRate));
}

}  // namespace eng::synth
