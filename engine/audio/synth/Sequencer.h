#pragma once
// Pattern sequencer for the music loops. A song is a fixed number of bars at one tempo; voices play
// notes placed on a step grid, a drum track plays kit hits, and the whole renders as one loop whose
// note tails and echoes ring on into its own start, so it repeats without a seam.
//
// Patterns are text, one token per step (or per stepsPerToken steps): a note name ("E4", "C#5") or a
// MIDI number starts a note, "-" holds the note before, "." is a rest, "|" (a bar line) only helps the eye.
// Drum patterns are one character per step: 'X' accent, 'x' hit, 'o' ghost, '.' rest.
// Bars and steps count from 0.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/synth/DrumKit.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Voice.h"

namespace eng::synth {

class Sequencer {
public:
    // A song of bars bars; a bar holds beatsPerBar beats split into stepsPerBar steps.
    Sequencer(double bpm, int stepsPerBar, int bars, int beatsPerBar = 4);

    int AddVoice(const Voice& voice);   // returns the voice's index for the note calls
    // One note; steps may be fractional, and a note running past the end rings on from the start.
    void Note(int voice, double step, double lengthSteps, int midi, float velocity = 1.0f);
    // The notes together, each as Note would place it.
    void Chord(int voice, double step, double lengthSteps, const std::vector<int>& midis, float velocity = 1.0f);
    // Writes a pattern from the first step of bar, each token stepsPerToken steps long, notes shifted by
    // transpose semitones; returns the steps it covers. A token that is neither a note nor a symbol is
    // logged and rests.
    int Pattern(int voice, int bar, std::string_view tokens, int stepsPerToken = 1, float velocity = 1.0f,
                int transpose = 0);
    // One kit hit at a step.
    void Hit(Drum drum, double step, float velocity = 1.0f);
    // Writes a drum pattern from the first step of bar; returns the steps it covers. Unknown marks are
    // logged and rest.
    int DrumPattern(Drum drum, int bar, std::string_view pattern, int stepsPerChar = 1);
    void SetDrumGain(Drum drum, float gain);   // level of one drum in the mix (default 1)
    // The song's echo, fed by each voice's echoSend; a delay of 0 turns it off.
    void SetEcho(double seconds, float feedback, float mix);

    double StepSeconds() const { return stepSeconds_; }          // duration of one step
    int StepsPerBar() const { return stepsPerBar_; }             // steps in one bar
    int TotalSteps() const { return stepsPerBar_ * bars_; }     // steps in the whole loop
    size_t LoopSamples() const;                                  // exact length of the rendered loop
    double LengthSeconds() const { return static_cast<double>(LoopSamples()) / Signal::kRate; }   // the same, in seconds

    // The whole song as exactly one loop (peak not normalised).
    Signal Render() const;

private:
    // A note as written, in steps.
    struct NoteEvent {
        int voice;
        double step;
        double lengthSteps;
        int midi;
        float velocity;
    };
    // A drum hit as written, in steps.
    struct HitEvent {
        Drum drum;
        double step;
        float velocity;
    };
    size_t StepSample(double step) const;   // sample where a step begins, wrapped into the loop

    double stepSeconds_;
    int stepsPerBar_;
    int bars_;
    std::vector<Voice> voices_;
    std::vector<NoteEvent> notes_;
    std::vector<HitEvent> hits_;
    std::array<float, 4> drumGain_{1.0f, 1.0f, 1.0f, 1.0f};   // by Drum
    double echoSeconds_ = 0.0;
    float echoFeedback_ = 0.0f;
    float echoMix_ = 0.0f;
};

}  // namespace eng::synth
