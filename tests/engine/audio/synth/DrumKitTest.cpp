/*
 * Renders single drum hits and checks their pitch region, length, level and noise seed. Pitch is
 * judged by counting zero crossings, which gives a rough centre even for noise, so the limits are
 * wide and mostly compare one drum with another.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth/DrumKit.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using eng::synth::Drum;
using eng::synth::DrumKit;
using eng::synth::Signal;

TEST(DrumKit, EachDrumSitsInItsOwnRegister) {
    Signal kick = DrumKit::Render(Drum::Kick, 1);
    Signal snare = DrumKit::Render(Drum::Snare, 1);
    Signal hat = DrumKit::Render(Drum::Hat, 1);
    // Kick body below 100 Hz once the click has passed, the snare's noise in the middle, the hat on top.
    const double kickHz = probe::CrossingsHz(kick.samples(), 2205, 8820);
    // Looks at the first 4410 samples, 0.1 s, where the snare is still loud enough for its
    // crossings to mean something.
    const double snareHz = probe::CrossingsHz(snare.samples(), 0, 4410);
    const double hatHz = probe::CrossingsHz(hat.samples(), 0, hat.size());
    EXPECT_LT(kickHz, 100.0);
    EXPECT_GT(snareHz, 1000.0);
    EXPECT_GT(hatHz, snareHz * 1.3);
}

TEST(DrumKit, HitsLastTheirLengthAndEndSilent) {
    for (Drum d : {Drum::Kick, Drum::Snare, Drum::Hat, Drum::OpenHat}) {
        Signal s = DrumKit::Render(d, 2);
        EXPECT_EQ(s.size(), Signal::SamplesFor(DrumKit::Length(d)));
        EXPECT_GT(s.Peak(), 0.2f);
        // The last sample must be close to zero, or the hit would end in a click.
        EXPECT_LT(std::fabs(s[s.size() - 1]), 0.01f);
    }
}

TEST(DrumKit, SeedVariesTheNoiseAndRepeatsForTheSameSeed) {
    // Compares whole sample buffers, so equality for the same seed means bit for bit.
    EXPECT_NE(DrumKit::Render(Drum::Snare, 1).samples(), DrumKit::Render(Drum::Snare, 2).samples());
    EXPECT_EQ(DrumKit::Render(Drum::Hat, 3).samples(), DrumKit::Render(Drum::Hat, 3).samples());
}
