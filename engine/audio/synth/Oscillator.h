#pragma once
// One band-limited oscillator (PolyBLEP edges for square and saw, so high blips do not alias into hiss).
// The phase runs in cycles [0, 1); a phase offset per sample gives phase modulation for FM.
#include <cstdint>

#include "engine/audio/synth/NoiseSource.h"
#include "engine/audio/synth/Waveform.h"

namespace eng::synth {

class Oscillator {
public:
    // seed feeds the noise shape; startPhase is in cycles.
    explicit Oscillator(Waveform wave, float pulseWidth = 0.5f, uint32_t seed = 1, double startPhase = 0.0);
    // Next sample at frequency hz; phaseOffset is in cycles (the FM modulator's output times the index).
    float Next(double hz, double phaseOffset = 0.0);
    void SetPulseWidth(float width);   // duty cycle of the square, clamped to [0.05, 0.95]
    double Phase() const { return phase_; }   // where the next sample starts, in cycles
private:
    Waveform wave_;
    float pulseWidth_;
    double phase_;
    NoiseSource noise_;   // the noise shape's stream
    float held_ = 0.0f;   // current value of held noise
};

}  // namespace eng::synth
