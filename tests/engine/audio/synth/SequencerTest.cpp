/*
 * Builds short songs, renders them to one loop of samples and listens for the expected notes.
 * Notes come in through Pattern, DrumPattern or Note, and Render mixes them with whatever runs
 * past the end wrapped round to the start. A note is found by measuring the power at its pitch
 * within one step, so the tests check what is heard and not how it is stored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/Sequencer.h"
#include "engine/base/Log.h"
#include "tests/engine/audio/synth/SignalProbe.h"

using namespace eng::synth;

namespace {

// 120 bpm, 16 steps a bar: a step is 0.125 s.
constexpr double kBpm = 120.0;
// The sine has hardly any power away from its own pitch, and the 5 ms release is short against a
// 125 ms step, so one note does not blur the measurement of the next.
const Voice kSine{.wave = Waveform::Sine, .amp = {0.002f, 0.0f, 1.0f, 0.005f}, .gain = 0.5f};

// Power of a note's pitch across the middle half of one step.
double NoteAt(const Sequencer& song, const Signal& s, int step, const char* note) {
    // Skipping the first and last quarter of the step keeps attacks and the previous note's
    // release out of the measurement.
    const size_t stepSamples = Signal::SamplesFor(song.StepSeconds());
    return probe::PowerAt(s.samples(), step * stepSamples + stepSamples / 4, stepSamples / 2,
                          Pitch::Hz(Pitch::Parse(note)));
}

}  // namespace

TEST(Sequencer, LoopLengthIsWholeBars) {
    EXPECT_EQ(Sequencer(kBpm, 16, 2).LoopSamples(), 4u * 44100u);
    // At 96 bpm a step is 60 / 96 / 4 = 0.15625 s, and 16 bars of 16 steps make 256 steps, which
    // is 40 s.
    EXPECT_DOUBLE_EQ(Sequencer(96.0, 16, 16).LengthSeconds(), 40.0);
    EXPECT_EQ(Sequencer(140.0, 16, 32).LoopSamples(), 2419200u);
    EXPECT_EQ(Sequencer(kBpm, 16, 2).Render().size(), 4u * 44100u);
}

TEST(Sequencer, PatternTokensStartHoldAndRestNotes) {
    Sequencer song(kBpm, 16, 2);
    int v = song.AddVoice(kSine);
    // The bar line only helps the reader and takes no step, so the count is 6. Starting at bar 1,
    // C4 sounds on steps 16 to 18, step 19 rests, E4 is on step 20 and note 72 on step 21.
    EXPECT_EQ(song.Pattern(v, 1, "C4 - - . | E4 72"), 6);
    Signal s = song.Render();
    const int bar = 16;
    for (int step = bar; step < bar + 3; ++step) EXPECT_GT(NoteAt(song, s, step, "C4"), 0.01) << step;
    // Measures from 0.3 of a step into the rest, once the release has died away.
    EXPECT_LT(probe::Rms(s.samples(), Signal::SamplesFor((bar + 3.3) * song.StepSeconds()), 2000), 1e-4);
    EXPECT_GT(NoteAt(song, s, bar + 4, "E4"), 0.01);
    EXPECT_LT(NoteAt(song, s, bar + 4, "C4"), NoteAt(song, s, bar + 4, "E4") * 0.01);
    EXPECT_GT(NoteAt(song, s, bar + 5, "C5"), 0.01);   // MIDI 72
    EXPECT_LT(probe::Rms(s.samples(), 0, Signal::SamplesFor(bar * song.StepSeconds()) - 100), 1e-6);
}

TEST(Sequencer, StepsPerTokenAndTransposeScaleThePattern) {
    Sequencer song(kBpm, 16, 1);
    int v = song.AddVoice(kSine);
    // Three tokens of four steps each cover 12 steps. C4 with its hold fills steps 0 to 7 and E4
    // steps 8 to 11, both raised by 12 semitones to C5 and E5.
    EXPECT_EQ(song.Pattern(v, 0, "C4 - E4", 4, 1.0f, 12), 12);
    Signal s = song.Render();
    EXPECT_GT(NoteAt(song, s, 6, "C5"), 0.01);
    EXPECT_GT(NoteAt(song, s, 9, "E5"), 0.01);
    EXPECT_LT(NoteAt(song, s, 9, "E4"), NoteAt(song, s, 9, "E5") * 0.01);
}

TEST(Sequencer, UnknownTokensAreReportedAndRest) {
    Sequencer song(kBpm, 16, 1);
    int v = song.AddVoice(kSine);
    Sequencer drums(kBpm, 16, 1);
    eng::LogCapture log;
    // The unknown token still takes its step, so E4 stays on step 2 and the rest of the line does
    // not shift. The same goes for the drum pattern.
    EXPECT_EQ(song.Pattern(v, 0, "C4 Q7 E4"), 3);
    EXPECT_EQ(drums.DrumPattern(Drum::Kick, 0, "x?x."), 4);
    EXPECT_TRUE(log.Contains("Q7"));
    EXPECT_TRUE(log.Contains("'?'"));
    Signal s = song.Render();
    EXPECT_LT(probe::Rms(s.samples(), Signal::SamplesFor(1.3 * song.StepSeconds()), 2000), 1e-6);
    EXPECT_GT(NoteAt(song, s, 2, "E4"), 0.01);
}

TEST(Sequencer, NoteAcrossTheEndRingsIntoTheStartWithoutAStep) {
    Sequencer song(kBpm, 16, 2);
    int v = song.AddVoice(kSine);
    // The loop has 32 steps, 0 to 31, so the second step of this note falls on step 0, and step 1
    // must be quiet again.
    song.Note(v, 31, 2, Pitch::Parse("A4"));
    Signal s = song.Render();
    EXPECT_GT(NoteAt(song, s, 31, "A4"), 0.01);
    EXPECT_GT(NoteAt(song, s, 0, "A4"), 0.01);
    EXPECT_LT(NoteAt(song, s, 1, "A4"), 1e-4);
    // A 440 Hz sine at 0.5 moves at most 0.5 * 2 pi * 440 / 44100 per sample.
    EXPECT_LT(std::fabs(s[0] - s[s.size() - 1]), 0.035f);
}

TEST(Sequencer, EchoOfTheLastBarIsHeardAtTheStart) {
    Sequencer dry(kBpm, 16, 2), wet(kBpm, 16, 2);
    // The two songs are alike down to the echo send. Only wet gets an echo, so any difference
    // between them comes from it.
    for (Sequencer* song : {&dry, &wet}) {
        Voice voice = kSine;
        voice.echoSend = 1.0f;
        int v = song->AddVoice(voice);
        song->Note(v, 28, 1, Pitch::Parse("A4"));
    }
    // The delay is four steps: the note on step 28 returns on step 32, which is step 0 of the
    // loop, and again on step 4. The second repeat is at half the level and so a quarter of the
    // power, hence its lower limit.
    wet.SetEcho(4 * wet.StepSeconds(), 0.5f, 1.0f);
    Signal a = dry.Render(), b = wet.Render();
    EXPECT_LT(NoteAt(dry, a, 0, "A4"), 1e-6);
    EXPECT_GT(NoteAt(wet, b, 0, "A4"), 0.01);   // first repeat, wrapped
    EXPECT_GT(NoteAt(wet, b, 4, "A4"), 0.002);  // second repeat
}

TEST(Sequencer, DrumPatternPlacesHitsOnTheirSteps) {
    Sequencer song(kBpm, 16, 1);
    // Spaces are skipped and do not count as steps. X is louder than x and o is softer, which the
    // RMS of each hit's own step confirms.
    EXPECT_EQ(song.DrumPattern(Drum::Hat, 0, "x... X... o... ...."), 16);
    Signal s = song.Render();
    const size_t step = Signal::SamplesFor(song.StepSeconds());
    const double first = probe::Rms(s.samples(), 0, step);
    const double accent = probe::Rms(s.samples(), 4 * step, step);
    const double ghost = probe::Rms(s.samples(), 8 * step, step);
    EXPECT_GT(accent, first);
    EXPECT_GT(first, ghost);
    EXPECT_GT(ghost, 0.0);
    // Exactly zero, not just quiet: the last hit on step 8 has ended by step 12, and nothing else
    // may be added to the mix.
    EXPECT_EQ(probe::Rms(s.samples(), 12 * step, 4 * step), 0.0);
}

TEST(Sequencer, RenderingIsDeterministic) {
    // Each call builds a new song with detuned voices, filter, drums and echo, so a random seed or
    // state carried over from an earlier render would make the two buffers differ.
    auto build = [] {
        Sequencer song(140.0, 16, 2);
        int v = song.AddVoice({.wave = Waveform::Saw, .unison = 3, .detuneCents = 9.0f, .cutoffHz = 900.0f,
                               .filterEnvelope = 2.0f, .echoSend = 0.3f});
        song.Pattern(v, 0, "E3 G3 B3 - E4 . D4 B3");
        song.DrumPattern(Drum::Snare, 0, "....X.......X...");
        song.DrumPattern(Drum::Kick, 1, "X.......X.x.....");
        song.SetEcho(0.3, 0.4f, 0.5f);
        return song.Render().samples();
    };
    EXPECT_EQ(build(), build());
}
