#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/SvFilter.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using eng::synth::OnePole;
using eng::synth::Oscillator;
using eng::synth::Signal;
using eng::synth::SvFilter;
using eng::synth::Waveform;

namespace {

enum class Kind { OnePoleLow, OnePoleHigh, SvLow, SvHigh, SvBand };

// RMS gain of a sine at hz through a filter with cutoff 1 kHz, after it settles.
double Gain(Kind kind, double hz) {
    OnePole pole(1000.0f);
    SvFilter svf(1000.0f, kind == Kind::SvBand ? 2.0f : 0.707f);
    Oscillator osc(Waveform::Sine);
    std::vector<float> out(Signal::kRate / 2);
    for (float& v : out) {
        float x = osc.Next(hz);
        switch (kind) {
            case Kind::OnePoleLow: v = pole.LowPass(x); break;
            case Kind::OnePoleHigh: v = pole.HighPass(x); break;
            case Kind::SvLow: v = svf.LowPass(x); break;
            case Kind::SvHigh: v = svf.HighPass(x); break;
            case Kind::SvBand: v = svf.BandPass(x); break;
        }
    }
    size_t settle = out.size() / 4;
    return probe::Rms(out, settle, out.size() - settle) / (1.0 / std::sqrt(2.0));
}

struct FilterCase {
    Kind kind;
    double hz;
    double lo, hi;   // expected gain range
};

}  // namespace

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, GainAtFrequency) {
    const FilterCase c = GetParam();
    double g = Gain(c.kind, c.hz);
    EXPECT_GE(g, c.lo);
    EXPECT_LE(g, c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterResponse,
    ::testing::Values(
        // 6 dB per octave: -3 dB at the cutoff, about a tenth ten times above it.
        FilterCase{Kind::OnePoleLow, 100.0, 0.97, 1.01}, FilterCase{Kind::OnePoleLow, 1000.0, 0.65, 0.76},
        FilterCase{Kind::OnePoleLow, 10000.0, 0.05, 0.16}, FilterCase{Kind::OnePoleHigh, 100.0, 0.05, 0.15},
        FilterCase{Kind::OnePoleHigh, 10000.0, 0.9, 1.01},
        // 12 dB per octave, flat Q: -3 dB at the cutoff, a hundredth ten times away.
        FilterCase{Kind::SvLow, 100.0, 0.98, 1.02}, FilterCase{Kind::SvLow, 1000.0, 0.67, 0.74},
        FilterCase{Kind::SvLow, 10000.0, 0.0, 0.02}, FilterCase{Kind::SvHigh, 100.0, 0.0, 0.02},
        FilterCase{Kind::SvHigh, 10000.0, 0.98, 1.02},
        // Band-pass: unity at the centre, falling off either side.
        FilterCase{Kind::SvBand, 1000.0, 0.97, 1.03}, FilterCase{Kind::SvBand, 250.0, 0.0, 0.2},
        FilterCase{Kind::SvBand, 4000.0, 0.0, 0.2}));

TEST(SvFilter, StaysStableWhileTheCutoffSweepsEverySample) {
    SvFilter f(100.0f, 8.0f);
    Oscillator noise(Waveform::Noise, 0.5f, 3);
    float peak = 0.0f;
    for (int i = 0; i < Signal::kRate; ++i) {
        f.Set(100.0f + 15000.0f * static_cast<float>(i % 441) / 441.0f, 8.0f);
        peak = std::fmax(peak, std::fabs(f.BandPass(noise.Next(Signal::kRate))));
    }
    EXPECT_LT(peak, 4.0f);
}
