#pragma once
// One-pole filter, 6 dB per octave: gentle tone shaping (dulling a hiss, taking the rumble off a click).
// One instance keeps one state, so use it either as a low-pass or as a high-pass.

namespace eng::synth {

class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);        // clamped to [1 Hz, 0.45 x sample rate]
    // One sample through the low-pass.
    float LowPass(float x) { state_ += coefficient_ * (x - state_); return state_; }
    // One sample through the high-pass: what the low-pass takes away.
    float HighPass(float x) { return x - LowPass(x); }
private:
    float coefficient_ = 1.0f;   // share of the distance to the input covered per sample
    float state_ = 0.0f;         // the low-pass output
};

}  // namespace eng::synth
