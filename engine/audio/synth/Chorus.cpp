/*
 * Mixes each input sample with a copy read back from a circular buffer at a delay that a sine
 * swings around a centre, interpolating between neighbouring samples.
 */
#include "engine/audio/synth/Chorus.h"

#include <cmath>

#include "engine/audio/synth/Signal.h"

namespace eng::synth {

Chorus::Chorus(float rateHz, float baseMs, float depthMs, float mix)
    : lfoStep_(static_cast<double>(rateHz) / Signal::kRate),
      base_(baseMs * 0.001f * Signal::kRate),
      depth_(depthMs * 0.001f * Signal::kRate),
      mix_(mix) {
    // The longest delay must fit in the line: the defaults give 529.2 + 176.4 = 705.6 samples, so
    // 705 + 4 = 709 are kept.
    line_.assign(static_cast<size_t>(base_ + depth_) + 4, 0.0f);
}

float Chorus::Process(float x) {
    line_[position_] = x;
    double delay = base_ + depth_ * std::sin(6.283185307179586 * lfoPhase_);
    lfoPhase_ += lfoStep_;
    if (lfoPhase_ >= 1.0) lfoPhase_ -= 1.0;
    double read = static_cast<double>(position_) - delay;
    double size = static_cast<double>(line_.size());
    while (read < 0.0) read += size;
    auto i0 = static_cast<size_t>(read);
    float frac = static_cast<float>(read - static_cast<double>(i0));
    size_t i1 = i0 + 1 == line_.size() ? 0 : i0 + 1;
    float wet = line_[i0] + (line_[i1] - line_[i0]) * frac;
    if (++position_ == line_.size()) position_ = 0;
    return x * (1.0f - mix_ * 0.5f) + wet * mix_;
}

}  // namespace eng::synth
