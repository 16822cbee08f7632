/*
 * Applies effects to a signal's own samples, with each call building the filter, delay or noise
 * state it needs and dropping it on return. Nothing carries over between calls, so a filter run on
 * two halves of a sound gives a different result from one run over the whole. The loop helpers at
 * the end are the ones that shorten the signal.
 */
#include "engine/audio/synth/SignalFx.h"

#include <cmath>

#include "engine/audio/synth/Chorus.h"
#include "engine/audio/synth/Delay.h"
#include "engine/audio/synth/NoiseSource.h"
#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/SvFilter.h"

namespace eng::synth::fx {

namespace {

constexpr size_t kControlBlock = 16;   // samples between coefficient updates of a sweeping filter

enum class Mode { Low, Band, High };

// Coefficients are renewed at samples 0, 16, 32 and so on, because Set costs a tan and an
// exponential sweep a pow; the filter's state runs on between updates.
void RunSvf(Signal& s, Sweep cutoff, float q, Mode mode) {
    const double total = s.Seconds();
    SvFilter filter(cutoff.At(0.0, total), q);
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % kControlBlock == 0) filter.Set(cutoff.At(static_cast<double>(i) / Signal::kRate, total), q);
        SvFilter::Outputs o = filter.Process(s[i]);
        s[i] = mode == Mode::Low ? o.low : (mode == Mode::Band ? o.band : o.high);
    }
}

}  // namespace

void LowPass(Signal& s, Sweep cutoffHz, float q) { RunSvf(s, cutoffHz, q, Mode::Low); }
void HighPass(Signal& s, Sweep cutoffHz, float q) { RunSvf(s, cutoffHz, q, Mode::High); }
void BandPass(Signal& s, Sweep centreHz, float q) { RunSvf(s, centreHz, q, Mode::Band); }

void OnePoleLowPass(Signal& s, float cutoffHz) {
    OnePole f(cutoffHz);
    for (float& v : s.samples()) v = f.LowPass(v);
}

void OnePoleHighPass(Signal& s, float cutoffHz) {
    OnePole f(cutoffHz);
    for (float& v : s.samples()) v = f.HighPass(v);
}

void BitCrush(Signal& s, int bits, int holdSamples) {
    // Sets rounding steps of 2 / levels: with bits = 3, levels is 8, so 0.3 becomes round(1.2) / 4
    // = 0.25.
    const float levels = static_cast<float>(1 << (bits < 1 ? 1 : (bits > 16 ? 16 : bits)));
    const int hold = holdSamples < 1 ? 1 : holdSamples;
    float held = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % static_cast<size_t>(hold) == 0) held = std::round(s[i] * levels * 0.5f) / (levels * 0.5f);
        s[i] = held;
    }
}

void Echo(Signal& s, double seconds, float feedback, float mix) {
    Delay d(seconds, feedback, mix);
    for (float& v : s.samples()) v = d.Process(v);
}

void ApplyChorus(Signal& s, float rateHz, float baseMs, float depthMs, float mix) {
    Chorus c(rateHz, baseMs, depthMs, mix);
    for (float& v : s.samples()) v = c.Process(v);
}

void Saturate(Signal& s, float drive) {
    // A drive of zero would make norm infinite, since tanh(0) is 0.
    if (drive <= 0.0f) return;
    const float norm = 1.0f / std::tanh(drive);
    for (float& v : s.samples()) v = std::tanh(v * drive) * norm;
}

void ApplyEnvelope(Signal& s, const Adsr& env, double gate, size_t at) {
    for (size_t i = 0; i < s.size(); ++i) {
        // Both indices become doubles before the subtraction; as size_t, samples before at would
        // wrap to huge times instead of negative ones.
        double t = (static_cast<double>(i) - static_cast<double>(at)) / Signal::kRate;
        s[i] *= env.At(t, gate);
    }
}

void Tremolo(Signal& s, float rateHz, float depth) {
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / Signal::kRate;
        // The lfo starts at 0.5, so with depth 0.4 the gain begins at 0.8 and swings between 0.6
        // and 1.
        float lfo = 0.5f + 0.5f * static_cast<float>(std::sin(6.283185307179586 * rateHz * t));
        s[i] *= 1.0f - depth * lfo;
    }
}

void AddNoise(Signal& s, uint32_t seed, float gain) {
    NoiseSource n(seed);
    for (float& v : s.samples()) v += n.Next() * gain;
}

void MakeSeamlessLoop(Signal& s, size_t loopSamples, bool equalPower) {
    if (loopSamples >= s.size()) return;
    size_t fade = s.size() - loopSamples;
    // The cap keeps writes below loopSamples, clear of the tail being read.
    if (fade > loopSamples) fade = loopSamples;
    for (size_t i = 0; i < fade; ++i) {
        double w = static_cast<double>(i) / static_cast<double>(fade);
        double in = equalPower ? std::sin(w * 1.5707963267948966) : w;
        double out = equalPower ? std::cos(w * 1.5707963267948966) : 1.0 - w;
        // At i = 0 this yields s[loopSamples], the sample that followed the loop's last one in the
        // render, so the wrap continues the waveform.
        s[i] = static_cast<float>(s[i] * in + s[loopSamples + i] * out);
    }
    s.samples().resize(loopSamples);
}

void FoldTail(Signal& s, size_t loopSamples) {
    if (loopSamples == 0 || loopSamples >= s.size()) return;
    // A tail longer than the loop wraps repeatedly: with a loop of 100, s[230] lands on s[30].
    for (size_t i = loopSamples; i < s.size(); ++i) s[i % loopSamples] += s[i];
    s.samples().resize(loopSamples);
}

}  // namespace eng::synth::fx
