/*
 * Runs each waveform at a known pitch and measures the result with the probe functions: frequency
 * from zero crossings, level as RMS, centre as the mean, and aliasing as power at one frequency.
 * Most tests go through Samples, which collects a run of output from an oscillator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Signal.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using eng::synth::Oscillator;
using eng::synth::Signal;
using eng::synth::Waveform;

namespace {

// The oscillator is taken by value, so the run advances a copy and the caller's phase does not
// move.
std::vector<float> Samples(Oscillator osc, double hz, size_t n) {
    std::vector<float> out(n);
    for (float& v : out) v = osc.Next(hz);
    return out;
}

struct ShapeCase {
    Waveform wave;
    double rms;   // of the ideal shape at amplitude 1
};

}  // namespace

class OscillatorShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(OscillatorShape, PitchLevelAndCentre) {
    const ShapeCase c = GetParam();
    // At 44100 Hz a 441 Hz cycle is exactly 100 samples, and one second holds 441 whole cycles, so
    // a part cycle cannot shift the mean or the RMS.
    std::vector<float> s = Samples(Oscillator(c.wave), 441.0, Signal::kRate);
    EXPECT_NEAR(probe::CrossingsHz(s, 0, s.size()), 441.0, 2.0);
    EXPECT_NEAR(probe::Rms(s, 0, s.size()), c.rms, 0.02);
    double mean = 0.0;
    for (float v : s) mean += v;
    EXPECT_NEAR(mean / static_cast<double>(s.size()), 0.0, 0.01);
    // Band-limited edges overshoot a little, never far.
    for (float v : s) ASSERT_LE(std::fabs(v), 1.2f);
}

// Sine is 1 / sqrt(2). A square is always at full level, hence 1, and both straight-line shapes
// spread evenly over [-1, 1], hence 1 / sqrt(3).
INSTANTIATE_TEST_SUITE_P(Waveforms, OscillatorShape,
                         ::testing::Values(ShapeCase{Waveform::Sine, 1.0 / std::sqrt(2.0)},
                                           ShapeCase{Waveform::Square, 1.0},
                                           ShapeCase{Waveform::Saw, 1.0 / std::sqrt(3.0)},
                                           ShapeCase{Waveform::Triangle, 1.0 / std::sqrt(3.0)}));

TEST(Oscillator, PulseWidthSetsTheDutyCycleAndStaysCentred) {
    std::vector<float> s = Samples(Oscillator(Waveform::Square, 0.25f), 100.0, Signal::kRate);
    int high = 0;
    // A plain pulse that is high for a quarter of the time would average 0.25 - 0.75 = -0.5. A
    // mean of zero shows that this offset is taken out, while the high part still lies above zero
    // and can be counted by sign.
    double mean = 0.0;
    for (float v : s) {
        if (v > 0.0f) ++high;
        mean += v;
    }
    EXPECT_NEAR(high / static_cast<double>(s.size()), 0.25, 0.01);
    EXPECT_NEAR(mean / static_cast<double>(s.size()), 0.0, 0.01);
}

TEST(Oscillator, SineAndTriangleStartAtZeroSoNotesBeginWithoutAStep) {
    // A note that began at any other value would start with a click.
    EXPECT_EQ(Oscillator(Waveform::Sine).Next(440.0), 0.0f);
    EXPECT_EQ(Oscillator(Waveform::Triangle).Next(440.0), 0.0f);
}

TEST(Oscillator, HighSawAliasesLessThanANaiveOne) {
    // At 5 kHz the naive saw folds strong partials below the fundamental; PolyBLEP keeps them down.
    const double hz = 5000.0;
    std::vector<float> s = Samples(Oscillator(Waveform::Saw), hz, 8192);
    std::vector<float> naive(8192);
    double phase = 0.0;
    // The comparison saw maps a phase in [0, 1) straight to [-1, 1) and jumps back in a single
    // sample, which is what causes the aliases.
    for (float& v : naive) {
        v = static_cast<float>(2.0 * phase - 1.0);
        phase += hz / Signal::kRate;
        phase -= std::floor(phase);
    }
    // 9th partial 45 kHz folds to 44100 - 45000 -> 900 Hz.
    double blep = probe::PowerAt(s, 0, s.size(), 900.0);
    double plain = probe::PowerAt(naive, 0, naive.size(), 900.0);
    // 900 Hz is no multiple of 5000 Hz, so power found there is alias and not part of the tone. A
    // quarter of the power is about 6 dB less.
    EXPECT_LT(blep, plain * 0.25);
}

TEST(Oscillator, PhaseOffsetModulatesLikeFm) {
    Oscillator plain(Waveform::Sine), shifted(Waveform::Sine);
    plain.Next(440.0);
    // A quarter-cycle offset turns the sine into a cosine.
    EXPECT_NEAR(shifted.Next(440.0, 0.25), 1.0f, 1e-6f);
}

TEST(Oscillator, HeldNoiseChangesAtItsRate) {
    // A noise oscillator holds each value for one cycle, so at 1000 Hz a new one comes about every
    // 44 samples, some 1000 changes in a second. At the full sample rate below, nearly every
    // sample is new.
    std::vector<float> s = Samples(Oscillator(Waveform::Noise, 0.5f, 9), 1000.0, Signal::kRate);
    int changes = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i] != s[i - 1]) ++changes;
    EXPECT_NEAR(changes, 1000, 10);
    std::vector<float> white = Samples(Oscillator(Waveform::Noise, 0.5f, 9), Signal::kRate, 1000);
    int whiteChanges = 0;
    for (size_t i = 1; i < white.size(); ++i)
        if (white[i] != white[i - 1]) ++whiteChanges;
    EXPECT_GT(whiteChanges, 990);
}
