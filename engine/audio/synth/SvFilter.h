#pragma once
// State-variable filter (trapezoidal, after Zavalishin and Simper): 12 dB per octave low, band and high
// outputs from one state. It stays stable while the cutoff moves every sample, which sweeps, formant
// quacks and whooshes rely on. Q sets the resonance; 0.707 is flat.

namespace eng::synth {

class SvFilter {
public:
    // The three responses of one sample.
    struct Outputs {
        float low = 0.0f;
        float band = 0.0f;    // unity gain at the centre frequency
        float high = 0.0f;
    };

    explicit SvFilter(float cutoffHz = 1000.0f, float q = 0.707f) { Set(cutoffHz, q); }
    void Set(float cutoffHz, float q);   // cutoff clamped to [10 Hz, 0.45 x sample rate], q to >= 0.1
    Outputs Process(float x);            // one sample in, all three responses out
    float LowPass(float x) { return Process(x).low; }      // one sample, low-pass response
    float BandPass(float x) { return Process(x).band; }    // one sample, band-pass response
    float HighPass(float x) { return Process(x).high; }    // one sample, high-pass response
private:
    float k_ = 1.414f;                    // damping, 1 / Q
    float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;   // coefficients from the cutoff
    float ic1_ = 0.0f, ic2_ = 0.0f;       // the two integrators' states
};

}  // namespace eng::synth
