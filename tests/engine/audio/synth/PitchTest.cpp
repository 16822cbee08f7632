/*
 * Checks that note names and plain numbers become MIDI note numbers, that other text gives -1, and
 * that numbers become frequencies tuned to A4 = 440 Hz.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/synth/Pitch.h"

using eng::synth::Pitch;

TEST(Pitch, ParsesNamesAndNumbers) {
    // The octave goes with the letter, before the accidental is applied: B#3 is 59 + 1 = 60, the
    // same as C4, and Cb4 is 60 - 1 = 59.
    const std::pair<const char*, int> cases[] = {
        {"A4", 69}, {"C4", 60}, {"c4", 60}, {"C#5", 73}, {"Eb3", 51}, {"B#3", 60}, {"Cb4", 59}, {"E2", 40},
        {"G9", 127}, {"C-1", 0}, {"64", 64}, {"0", 0}, {"127", 127},
    };
    for (const auto& [text, midi] : cases) EXPECT_EQ(Pitch::Parse(text), midi) << text;
}

TEST(Pitch, RejectsWhatIsNotANote) {
    for (const char* text : {"", "H2", "A", "A#", "A44", "128", "6x", "-", ".", "A4x", "Ab-"})
        EXPECT_EQ(Pitch::Parse(text), -1) << text;
}

TEST(Pitch, EqualTemperedFrequencies) {
    EXPECT_DOUBLE_EQ(Pitch::Hz(69), 440.0);
    EXPECT_DOUBLE_EQ(Pitch::Hz(81), 880.0);
    // Nine semitones below A4: 440 * 2^(-9/12) = 261.63.
    EXPECT_NEAR(Pitch::Hz(60), 261.6256, 1e-3);
    EXPECT_NEAR(Pitch::Hz(40), 82.4069, 1e-3);
}
