/*
 * Runs the in-place signal effects on small inputs whose result can be worked out by hand, and on
 * longer tones and noise measured by the probe helpers. The effects overwrite the signal they are
 * given, so a test that needs a before-and-after comparison first saves a copy or a measurement.
 * Exact sample values are compared where the arithmetic is simple; elsewhere level, pitch or band
 * power is held to a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/SignalFx.h"
#include "engine/audio/synth/Tone.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using namespace eng::synth;

namespace {

// The position must be below n, since the write goes straight to that index.
Signal Impulse(size_t n, size_t at) {
    Signal s = Signal::OfSamples(n);
    s[at] = 1.0f;
    return s;
}

}  // namespace

// 441 / kRate seconds is a delay of exactly 441 samples. The first repeat comes at the mix level
// 0.8, and later ones are multiplied by the feedback: 0.8 * 0.5 = 0.4, then 0.2.
TEST(SignalFx, EchoRepeatsAfterItsDelayAtTheFeedbackLevel) {
    Signal s = Impulse(2000, 0);
    fx::Echo(s, 441.0 / Signal::kRate, 0.5f, 0.8f);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    EXPECT_FLOAT_EQ(s[441], 0.8f);
    EXPECT_FLOAT_EQ(s[882], 0.4f);
    EXPECT_FLOAT_EQ(s[1323], 0.2f);
    EXPECT_EQ(s[440], 0.0f);
}

// The ramp shows both stages: samples 2 and 3 take the value 0.2, rounded to 0.25, and samples 6
// and 7 take 0.6, which rounds down to 0.5.
TEST(SignalFx, BitCrushQuantisesAndHolds) {
    Signal s = Signal::OfSamples(8);
    for (size_t i = 0; i < 8; ++i) s[i] = 0.1f * static_cast<float>(i);
    fx::BitCrush(s, 3, 2);   // levels in steps of 0.25, every value held for two samples
    EXPECT_EQ(s.samples(), (std::vector<float>{0.0f, 0.0f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(SignalFx, SaturateKeepsFullScaleAndSoftensPeaks) {
    Signal s = Signal::OfSamples(3);
    s[0] = 1.0f;
    s[1] = -1.0f;
    s[2] = 0.5f;
    fx::Saturate(s, 2.0f);
    EXPECT_NEAR(s[0], 1.0f, 1e-6f);
    EXPECT_NEAR(s[1], -1.0f, 1e-6f);
    EXPECT_GT(s[2], 0.5f);   // the drive lifts the quieter part
    EXPECT_LT(s[2], 1.0f);
}

// Pitch is counted from sample 4410 on, leaving out the start of the signal.
TEST(SignalFx, ChorusKeepsTheToneAndItsLevel) {
    Signal s = RenderTone({.wave = Waveform::Sine, .pitch = Sweep::Hold(441.0f), .amp = {0.0f, 0.0f, 1.0f, 0.0f},
                           .length = 1.0});
    const double before = s.Rms();
    fx::ApplyChorus(s, 1.0f, 10.0f, 3.0f, 0.5f);
    EXPECT_NEAR(probe::CrossingsHz(s.samples(), 4410, 30000), 441.0, 5.0);
    EXPECT_NEAR(s.Rms() / before, 1.0, 0.35);
}

// Samples 7, 8 and 9 lie past the new length, so they are added onto 0, 1 and 2 and the signal
// shrinks to seven.
TEST(SignalFx, FoldTailCarriesTheRingOutIntoTheStart) {
    Signal s = Signal::OfSamples(10);
    for (size_t i = 0; i < 10; ++i) s[i] = static_cast<float>(i);
    fx::FoldTail(s, 7);
    EXPECT_EQ(s.samples(), (std::vector<float>{0 + 7, 1 + 8, 2 + 9, 3, 4, 5, 6}));
}

// One period is 400 samples, so 44100 samples hold 110.25 cycles and a plain cut ends a quarter
// cycle in, near the crest, while the start is near zero. The extra 0.1 s gives the loop maker
// material past the cut.
TEST(SignalFx, SeamlessLoopOfANoisyHumHasNoStepAtTheWrap) {
    // 110.25 Hz does not fit the loop a whole number of times: cut plainly, it would click.
    const size_t loop = Signal::SamplesFor(1.0);
    Signal s(1.1);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(110.25f), .amp = {0.0f, 0.0f, 1.0f, 0.0f}, .length = 1.1,
                .gain = 0.5f});
    fx::AddNoise(s, 4, 0.005f);
    Signal plain = s;
    plain.samples().resize(loop);
    fx::MakeSeamlessLoop(s, loop, true);
    ASSERT_EQ(s.size(), loop);
    probe::Wrap cut = probe::WrapOf(plain.ToPcm().samples);
    probe::Wrap smooth = probe::WrapOf(s.ToPcm().samples);
    EXPECT_GT(cut.jump, 4 * cut.p99);
    EXPECT_LE(smooth.jump, smooth.p99);
}

// The probe frequencies sit near the ends of the sweep: 330 Hz by its 300 Hz start, 4500 and 4800
// Hz by its 5000 Hz end. Each window lasts a tenth of a second.
TEST(SignalFx, FiltersOverASignalFollowTheirSweep) {
    // A band-pass sweeping up lets low noise through early and high noise late.
    Signal s(1.0);
    fx::AddNoise(s, 11, 0.5f);
    fx::BandPass(s, Sweep::Exp(300.0f, 5000.0f), 4.0f);
    const size_t win = 4410;
    const auto& v = s.samples();
    EXPECT_GT(probe::PowerAt(v, 0, win, 330.0), probe::PowerAt(v, 0, win, 4500.0) * 5.0);
    EXPECT_GT(probe::PowerAt(v, v.size() - win, win, 4800.0), probe::PowerAt(v, v.size() - win, win, 330.0) * 5.0);
}

TEST(SignalFx, EnvelopeAndTremoloShapeTheLevel) {
    Signal s = Signal::OfSamples(Signal::kRate);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 1.0f;
    Signal t = s;
    // The note begins at 0.2 s, reaches full level at 0.3, is released at 0.7 and is silent from
    // 0.8, which places the four checks below.
    fx::ApplyEnvelope(s, {0.1f, 0.0f, 1.0f, 0.1f}, 0.5, Signal::SamplesFor(0.2));
    EXPECT_EQ(s[Signal::SamplesFor(0.1)], 0.0f);                // before the note
    EXPECT_NEAR(s[Signal::SamplesFor(0.25)], 0.5f, 1e-3f);      // half-way up the attack
    EXPECT_NEAR(s[Signal::SamplesFor(0.5)], 1.0f, 1e-6f);
    EXPECT_EQ(s[Signal::SamplesFor(0.85)], 0.0f);               // after the release
    fx::Tremolo(t, 2.0f, 0.5f);
    EXPECT_NEAR(t.Peak(), 1.0f, 1e-3f);
    float low = 1.0f;
    for (float v : t.samples()) low = std::fmin(low, v);
    EXPECT_NEAR(low, 0.5f, 1e-3f);
}
