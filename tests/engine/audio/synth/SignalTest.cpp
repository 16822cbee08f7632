/*
 * Pins down the sample buffer the synthesiser works on: how seconds become sample counts, how one
 * buffer is mixed into another, and how levels are scaled, faded and turned into 16-bit PCM. The
 * expected values are small enough to follow by hand. Mixing, normalising and fading change the
 * buffer in place, so later checks in a test build on earlier calls.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/Signal.h"

using eng::synth::Signal;

namespace {

// Starts at one step instead of zero, so the first sample also shows where it was mixed in.
Signal Ramp(size_t n, float step) {
    Signal s = Signal::OfSamples(n);
    for (size_t i = 0; i < n; ++i) s[i] = step * static_cast<float>(i + 1);
    return s;
}

}  // namespace

// A length of 0.4 samples rounds down to none, and a negative time gives zero instead of wrapping
// to a huge unsigned count.
TEST(Signal, LengthRoundsToWholeSamples) {
    EXPECT_EQ(Signal(1.0).size(), 44100u);
    EXPECT_EQ(Signal(0.05).size(), 2205u);
    EXPECT_EQ(Signal(1.0 / 44100.0 * 0.4).size(), 0u);
    EXPECT_EQ(Signal::SamplesFor(-1.0), 0u);
    EXPECT_DOUBLE_EQ(Signal(2.0).Seconds(), 2.0);
}

TEST(Signal, MixDropsWhatRunsPastTheEndAndMixWrappedCarriesItToTheStart) {
    Signal part = Ramp(4, 1.0f);   // 1 2 3 4
    Signal cut = Signal::OfSamples(5);
    cut.Mix(part, 2.0f, 3);
    EXPECT_EQ(cut.samples(), (std::vector<float>{0, 0, 0, 2, 4}));
    cut.Mix(part, 1.0f, 99);   // past the end: nothing
    EXPECT_EQ(cut.samples(), (std::vector<float>{0, 0, 0, 2, 4}));

    Signal loop = Signal::OfSamples(5);
    // Samples 3 and 4 of the part run past index 4 and land at 0 and 1. The later start of 8 is 8
    // - 5 = 3, so the same pattern is added again and every value doubles.
    loop.MixWrapped(part, 1.0f, 3);
    EXPECT_EQ(loop.samples(), (std::vector<float>{3, 4, 0, 1, 2}));
    loop.MixWrapped(part, 1.0f, 8);   // a start past the end wraps too
    EXPECT_EQ(loop.samples(), (std::vector<float>{6, 8, 0, 2, 4}));
}

// The negative ramp shows that the peak is a magnitude. Silence has a peak of zero, so there is no
// finite gain that could raise it.
TEST(Signal, NormalizeReachesThePeakAndLeavesSilenceAlone) {
    Signal s = Ramp(10, -0.1f);
    s.Normalize(0.5f);
    EXPECT_FLOAT_EQ(s.Peak(), 0.5f);
    Signal quiet = Signal::OfSamples(10);
    quiet.Normalize(0.9f);
    EXPECT_EQ(quiet.Peak(), 0.0f);
}

TEST(Signal, FadesReachZeroAtTheEdges) {
    Signal s = Signal::OfSamples(1000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 1.0f;
    s.FadeIn(100.0 / 44100.0);
    s.FadeOut(100.0 / 44100.0);
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_EQ(s[999], 0.0f);
    EXPECT_NEAR(s[50], 0.5f, 1e-6f);
    EXPECT_EQ(s[500], 1.0f);
}

// Full scale is 32767 in both directions, so -3.0 is limited to -32767, not -32768. Half scale is
// 16383.5 and rounds to 16384.
TEST(Signal, PcmIsFullScaleRoundedAndLimited) {
    Signal s = Signal::OfSamples(6);
    s[0] = 1.0f;
    s[1] = -1.0f;
    s[2] = 1.7f;
    s[3] = -3.0f;
    s[4] = 0.5f;
    s[5] = 0.0f;
    eng::synth::PcmBuffer pcm = s.ToPcm();
    EXPECT_EQ(pcm.sampleRate, 44100);
    EXPECT_EQ(pcm.samples, (std::vector<int16_t>{32767, -32767, 32767, -32767, 16384, 0}));
    EXPECT_NEAR(pcm.LengthSeconds(), 6.0 / 44100.0, 1e-12);
}
