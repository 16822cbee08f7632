/*
 * Derives the filter's coefficients and runs its per-sample update; Set leaves the integrator
 * states alone, so the cutoff can change mid-sound.
 */
#include "engine/audio/synth/SvFilter.h"

#include <cmath>

#include "engine/audio/synth/Signal.h"

namespace eng::synth {

void SvFilter::Set(float cutoffHz, float q) {
    // The upper clamp stays below half the sample rate, where the tan goes to infinity.
    double fc = cutoffHz < 10.0f ? 10.0 : (cutoffHz > 0.45f * Signal::kRate ? 0.45 * Signal::kRate : cutoffHz);
    double g = std::tan(3.14159265358979323846 * fc / Signal::kRate);
    double k = 1.0 / (q < 0.1f ? 0.1 : q);
    k_ = static_cast<float>(k);
    a1_ = static_cast<float>(1.0 / (1.0 + g * (g + k)));
    a2_ = static_cast<float>(g * a1_);
    a3_ = static_cast<float>(g * a2_);
}

SvFilter::Outputs SvFilter::Process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    // High is what remains of x, so the three outputs sum to the input.
    return {v2, k_ * v1, x - k_ * v1 - v2};
}

}  // namespace eng::synth
