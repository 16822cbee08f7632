#pragma once
// A mono float signal at the synthesiser's rate: recipes mix voices into it, run effects over it,
// and convert it to 16-bit PCM at the end. Samples nominally lie in [-1, 1].
#include <cstddef>
#include <vector>

#include "engine/audio/synth/PcmBuffer.h"

namespace eng::synth {

class Signal {
public:
    static constexpr int kRate = 44100;   // samples per second of every synthesised sound

    Signal() = default;                   // empty
    explicit Signal(double seconds);      // silence of the given length, rounded to whole samples
    static Signal OfSamples(size_t count);        // silence of an exact sample count
    static size_t SamplesFor(double seconds);     // rounded sample count of a duration; 0 for none

    size_t size() const { return samples_.size(); }                                        // in samples
    double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }        // playing time
    float& operator[](size_t i) { return samples_[i]; }                                    // unchecked
    float operator[](size_t i) const { return samples_[i]; }                               // unchecked
    std::vector<float>& samples() { return samples_; }               // for effects that resize or sweep
    const std::vector<float>& samples() const { return samples_; }   // read-only view

    // Adds other times gain, starting at sample at; whatever runs past the end is dropped.
    void Mix(const Signal& other, float gain = 1.0f, size_t at = 0);
    // Adds other times gain starting at sample at, wrapping past the end to the start (for loops).
    void MixWrapped(const Signal& other, float gain, size_t at);
    void Gain(float g);          // scales every sample
    float Peak() const;          // largest magnitude
    float Rms() const;           // root mean square over the whole signal
    // Scales so the peak reaches the given level; silence stays silence.
    void Normalize(float peak);
    void FadeIn(double seconds);    // linear ramp from zero over the start
    void FadeOut(double seconds);   // linear ramp to zero over the end; the last sample is zero
    // Full-scale conversion; values beyond [-1, 1] are limited there.
    PcmBuffer ToPcm() const;

private:
    std::vector<float> samples_;
};

}  // namespace eng::synth
