/*
 * Renders single tones from designated-initialiser descriptions and measures them with the probe
 * helpers, since the exact waveform matters less than its timing, pitch, spectrum and level.
 * AddTone mixes into an existing signal at the tone's start, while RenderTone returns a new one.
 * Several tests copy a base tone and change only the fields under test, so a difference between
 * the two renders comes from those fields.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/Tone.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using namespace eng::synth;

TEST(Tone, RendersItsGateAndReleaseAtItsStart) {
    Signal s(1.0);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(441.0f), .amp = {0.01f, 0.0f, 1.0f, 0.1f}, .start = 0.25,
                .length = 0.3});
    const auto& v = s.samples();
    EXPECT_EQ(probe::Rms(v, 0, Signal::SamplesFor(0.25)), 0.0);
    EXPECT_NEAR(probe::Rms(v, Signal::SamplesFor(0.3), Signal::SamplesFor(0.2)), 0.707, 0.01);
    EXPECT_NEAR(probe::CrossingsHz(v, Signal::SamplesFor(0.3), Signal::SamplesFor(0.2)), 441.0, 6.0);
    EXPECT_EQ(probe::Rms(v, Signal::SamplesFor(0.66), Signal::SamplesFor(0.3)), 0.0);   // after gate + release
}

TEST(Tone, PitchSweepMovesTheFrequency) {
    Signal s = RenderTone({.wave = Waveform::Square, .pitch = Sweep::Exp(1200.0f, 600.0f), .amp = {0.001f, 0.0f, 1.0f, 0.001f},
                           .length = 0.2});
    const auto& v = s.samples();
    // In a 20 ms window one crossing is worth 50 Hz, hence the wide tolerance of 80.
    const size_t win = Signal::SamplesFor(0.02);
    EXPECT_NEAR(probe::CrossingsHz(v, 0, win), 1180.0, 80.0);
    EXPECT_NEAR(probe::CrossingsHz(v, Signal::SamplesFor(0.18), win), 620.0, 80.0);
}

// 2200 Hz is the tenth harmonic of the saw, more than two octaves above the cutoff, while the 220
// Hz fundamental lies below it and must keep most of its power.
TEST(Tone, LowPassTakesTheTopOffASaw) {
    Tone open{.wave = Waveform::Saw, .pitch = Sweep::Hold(220.0f), .length = 0.3};
    Tone dull = open;
    dull.lowPass = Sweep::Hold(500.0f);
    Signal a = RenderTone(open), b = RenderTone(dull);
    const size_t n = a.size();
    EXPECT_LT(probe::PowerAt(b.samples(), 0, n, 2200.0), probe::PowerAt(a.samples(), 0, n, 2200.0) * 0.05);
    EXPECT_GT(probe::PowerAt(b.samples(), 0, n, 220.0), probe::PowerAt(a.samples(), 0, n, 220.0) * 0.7);
}

// The modulator runs at 0.5 * 1000 = 500 Hz, so the first upper sideband falls at 1500 Hz. On the
// probe's scale a full-scale sine reads about 0.25.
TEST(Tone, FmAddsSidebandsAtTheModulatorSpacing) {
    Tone plain{.wave = Waveform::Sine, .pitch = Sweep::Hold(1000.0f), .length = 0.3};
    Tone fm = plain;
    fm.fmRatio = 0.5f;
    fm.fmIndex = Sweep::Hold(2.0f);
    Signal a = RenderTone(plain), b = RenderTone(fm);
    const size_t n = a.size();
    EXPECT_LT(probe::PowerAt(a.samples(), 0, n, 1500.0), 1e-5);
    EXPECT_GT(probe::PowerAt(b.samples(), 0, n, 1500.0), 0.01);
}

// Detuned copies drift in and out of phase, so the level is only held within 30 percent of the
// single voice.
TEST(Tone, UnisonKeepsTheLevelAndBeats) {
    Tone one{.wave = Waveform::Saw, .pitch = Sweep::Hold(220.0f), .length = 1.0};
    Tone three = one;
    three.unison = 3;
    three.detuneCents = 15.0f;
    Signal a = RenderTone(one), b = RenderTone(three);
    EXPECT_NEAR(b.Rms() / a.Rms(), 1.0, 0.3);
    EXPECT_NE(a.samples(), b.samples());
}

TEST(Tone, NoiseSeedSelectsTheStream) {
    Tone n1{.wave = Waveform::Noise, .pitch = Sweep::Hold(kWhiteNoise), .length = 0.05, .seed = 1};
    Tone n2 = n1;
    n2.seed = 2;
    // Rendering the same tone twice must match sample for sample, so no noise state may carry over
    // from one render to the next.
    EXPECT_EQ(RenderTone(n1).samples(), RenderTone(n1).samples());
    EXPECT_NE(RenderTone(n1).samples(), RenderTone(n2).samples());
}
