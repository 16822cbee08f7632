/*
 * Holds a mono run of float samples and the operations recipes apply to it: mixing, scaling,
 * fading and conversion to 16 bits. Durations in seconds go through SamplesFor, so the constructor
 * and the fades round alike. Levels are not limited until ToPcm, so sums may exceed 1 on the way.
 */
#include "engine/audio/synth/Signal.h"

#include <cmath>

namespace eng::synth {

Signal::Signal(double seconds) : samples_(SamplesFor(seconds), 0.0f) {}

Signal Signal::OfSamples(size_t count) {
    Signal s;
    s.samples_.assign(count, 0.0f);
    return s;
}

size_t Signal::SamplesFor(double seconds) {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0.0)) return 0;
    return static_cast<size_t>(std::llround(seconds * kRate));
}

void Signal::Mix(const Signal& other, float gain, size_t at) {
    if (at >= samples_.size()) return;
    size_t n = other.size();
    // The test above keeps this subtraction from wrapping below zero.
    if (n > samples_.size() - at) n = samples_.size() - at;
    for (size_t i = 0; i < n; ++i) samples_[at + i] += other.samples_[i] * gain;
}

void Signal::MixWrapped(const Signal& other, float gain, size_t at) {
    size_t len = samples_.size();
    if (len == 0) return;
    size_t pos = at % len;
    // A source longer than the signal goes round more than once and adds onto itself.
    for (float v : other.samples_) {
        samples_[pos] += v * gain;
        if (++pos == len) pos = 0;
    }
}

void Signal::Gain(float g) {
    for (float& v : samples_) v *= g;
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float v : samples_) peak = std::fmax(peak, std::fabs(v));
    return peak;
}

float Signal::Rms() const {
    if (samples_.empty()) return 0.0f;
    double sum = 0.0;
    for (float v : samples_) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

void Signal::Normalize(float peak) {
    float current = Peak();
    // Near-silence is left alone, which avoids dividing by zero.
    if (current > 1e-9f) Gain(peak / current);
}

void Signal::FadeIn(double seconds) {
    size_t n = SamplesFor(seconds);
    if (n > samples_.size()) n = samples_.size();
    for (size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Signal::FadeOut(double seconds) {
    size_t n = SamplesFor(seconds);
    size_t len = samples_.size();
    if (n > len) n = len;
    // Counts back from the end: for n = 4 the last four samples are scaled by 0.75, 0.5, 0.25 and
    // 0.
    for (size_t i = 0; i < n; ++i) samples_[len - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

PcmBuffer Signal::ToPcm() const {
    PcmBuffer pcm;
    pcm.sampleRate = kRate;
    pcm.samples.resize(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        float v = samples_[i];
        // Limiting first keeps the cast within 16 bits; -1 maps to -32767.
        v = v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : v);
        pcm.samples[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return pcm;
}

}  // namespace eng::synth
