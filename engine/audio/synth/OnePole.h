#pragma once
// One-pole filter, 6 dB per octave: gentle tone shaping (dulling a hiss, taking the rumble off a click).
// One instance keeps one state, so use it either as a low-pass or as a high-pass.

namespace eng::synth {

class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);        // clamped below the Nyquist frequency
    float LowPass(float x) { state_ += coefficient_ * (x - state_); return state_; }
    float HighPass(float x) { return x - LowPass(x); }
private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

}  // namespace eng::synth
