/*
 * Collects notes and drum hits on a step grid, then renders them into one loop. Voices must be
 * added before notes name them, since Note drops an unknown index; Pattern and Chord go through
 * Note, and DrumPattern through Hit. Nothing is synthesised until Render, which turns each event's
 * step into a sample position and mixes it in with wrapping, so tails land at the loop's start.
 * Voices with an echo send also feed a second signal, from which the echo is computed last; drums
 * do not.
 */
#include "engine/audio/synth/Sequencer.h"

#include <cmath>
#include <string>

#include "engine/audio/synth/Delay.h"
#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/Tone.h"
#include "engine/base/Log.h"

namespace eng::synth {

namespace {

constexpr int kDrumVariants = 4;   // pre-rendered hits per drum, played in turn

// Bar lines only help the eye, so they separate tokens like spaces do.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '|'; }

}  // namespace

// A tempo, step count or bar count of zero or less falls back to 120, 16 or 1. At 120 bpm, 4 beats
// in 16 steps give 0.5 * 4 / 16 = 0.125 s per step.
Sequencer::Sequencer(double bpm, int stepsPerBar, int bars, int beatsPerBar)
    : stepSeconds_(60.0 / (bpm > 0.0 ? bpm : 120.0) * beatsPerBar / (stepsPerBar > 0 ? stepsPerBar : 16)),
      stepsPerBar_(stepsPerBar > 0 ? stepsPerBar : 16),
      bars_(bars > 0 ? bars : 1) {}

int Sequencer::AddVoice(const Voice& voice) {
    voices_.push_back(voice);
    return static_cast<int>(voices_.size()) - 1;
}

void Sequencer::Note(int voice, double step, double lengthSteps, int midi, float velocity) {
    // Render indexes voices_ without checking, so a bad voice index must be stopped here.
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || midi < 0 || lengthSteps <= 0.0) return;
    notes_.push_back({voice, step, lengthSteps, midi, velocity});
}

void Sequencer::Chord(int voice, double step, double lengthSteps, const std::vector<int>& midis, float velocity) {
    for (int m : midis) Note(voice, step, lengthSteps, m, velocity);
}

int Sequencer::Pattern(int voice, int bar, std::string_view tokens, int stepsPerToken, float velocity, int transpose) {
    const int first = bar * stepsPerBar_;
    int slot = 0;
    int openNote = -1;   // index into notes_ of the note a "-" extends
    size_t i = 0;
    while (i < tokens.size()) {
        if (IsSpace(tokens[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < tokens.size() && !IsSpace(tokens[end])) ++end;
        std::string_view token = tokens.substr(i, end - i);
        i = end;
        double step = first + static_cast<double>(slot) * stepsPerToken;
        ++slot;
        if (token == "-") {
            // With one step per token, "E4 - - ." makes a note of 3 steps and returns 4.
            if (openNote >= 0) notes_[openNote].lengthSteps += stepsPerToken;
            continue;
        }
        // A rest or an unknown token ends the note, so a "-" after it is silent.
        openNote = -1;
        if (token == ".") continue;
        int midi = Pitch::Parse(token);
        if (midi < 0) {
            Log::Error("Music pattern: unknown note \"" + std::string(token) + "\" (played as a rest)");
            continue;
        }
        size_t before = notes_.size();
        Note(voice, step, stepsPerToken, midi + transpose, velocity);
        // Note may refuse the event, for instance when transpose takes midi below 0; then there is
        // nothing for "-" to extend.
        if (notes_.size() > before) openNote = static_cast<int>(before);
    }
    return slot * stepsPerToken;
}

void Sequencer::Hit(Drum drum, double step, float velocity) { hits_.push_back({drum, step, velocity}); }

int Sequencer::DrumPattern(Drum drum, int bar, std::string_view pattern, int stepsPerChar) {
    int slot = 0;
    for (char c : pattern) {
        if (IsSpace(c)) continue;
        double step = bar * stepsPerBar_ + static_cast<double>(slot) * stepsPerChar;
        ++slot;
        if (c == 'X') Hit(drum, step, 1.0f);
        else if (c == 'x') Hit(drum, step, 0.75f);
        else if (c == 'o') Hit(drum, step, 0.4f);
        else if (c != '.') Log::Error(std::string("Drum pattern: unknown mark '") + c + "' (played as a rest)");
    }
    return slot * stepsPerChar;
}

void Sequencer::SetDrumGain(Drum drum, float gain) { drumGain_[static_cast<size_t>(drum)] = gain; }

void Sequencer::SetEcho(double seconds, float feedback, float mix) {
    echoSeconds_ = seconds;
    echoFeedback_ = feedback;
    echoMix_ = mix;
}

size_t Sequencer::LoopSamples() const {
    return static_cast<size_t>(std::llround(stepSeconds_ * TotalSteps() * Signal::kRate));
}

size_t Sequencer::StepSample(double step) const {
    double s = std::fmod(step, static_cast<double>(TotalSteps()));
    // fmod keeps the sign, so step -1 of 16 becomes 15.
    if (s < 0.0) s += TotalSteps();
    // Each position is rounded from the loop's start, so errors do not add up: at 0.125 s per
    // step, step 1 falls on sample 5513 and step 2 on 11025. The modulo covers a step so close to
    // the end that it rounds to LoopSamples itself.
    return static_cast<size_t>(std::llround(s * stepSeconds_ * Signal::kRate)) % LoopSamples();
}

Signal Sequencer::Render() const {
    const size_t loop = LoopSamples();
    Signal mix = Signal::OfSamples(loop);
    Signal send = Signal::OfSamples(loop);

    uint32_t seed = 1;
    for (const NoteEvent& n : notes_) {
        const Voice& v = voices_[static_cast<size_t>(n.voice)];
        Tone t;
        t.wave = v.wave;
        t.pitch = Sweep::Hold(static_cast<float>(Pitch::Hz(n.midi)));
        t.amp = v.amp;
        t.length = n.lengthSteps * stepSeconds_;
        t.gain = v.gain * n.velocity;
        t.pulseWidth = v.pulseWidth;
        t.vibratoHz = v.vibratoHz;
        t.vibratoSemitones = v.vibratoSemitones;
        t.unison = v.unison;
        t.detuneCents = v.detuneCents;
        if (v.cutoffHz > 0.0f) {
            // A cutoff of 1000 with an envelope of 2 starts at 3000 Hz and falls to 1000.
            t.lowPass = v.filterEnvelope > 0.0f
                            ? Sweep::Exp(v.cutoffHz * (1.0f + v.filterEnvelope), v.cutoffHz, v.filterDecay)
                            : Sweep::Hold(v.cutoffHz);
        }
        t.resonance = v.resonance;
        t.seed = seed++;
        Signal rendered = RenderTone(t);
        size_t at = StepSample(n.step);
        mix.MixWrapped(rendered, 1.0f, at);
        if (v.echoSend > 0.0f) send.MixWrapped(rendered, v.echoSend, at);
    }

    std::vector<Signal> kit[4];
    std::array<int, 4> next{0, 0, 0, 0};
    for (const HitEvent& h : hits_) {
        auto d = static_cast<size_t>(h.drum);
        // Variants are rendered at a drum's first hit. Their seeds do not overlap: 1000 to 1003
        // for the first drum, 4000 to 4003 for the last.
        if (kit[d].empty())
            for (int k = 0; k < kDrumVariants; ++k)
                kit[d].push_back(DrumKit::Render(h.drum, 1000u * static_cast<uint32_t>(d + 1) + static_cast<uint32_t>(k)));
        const Signal& hit = kit[d][static_cast<size_t>(next[d]++ % kDrumVariants)];
        mix.MixWrapped(hit, drumGain_[d] * h.velocity, StepSample(h.step));
    }

    if (echoSeconds_ > 0.0 && echoMix_ > 0.0f) {
        // Two passes round the loop: the first fills the delay line with the loop's own ending, so
        // the echoes heard at the start are those the previous repeat leaves behind.
        Delay echo(echoSeconds_, echoFeedback_, 1.0f);
        for (size_t i = 0; i < loop; ++i) echo.Process(send[i]);
        // With a mix of 1, Process returns input plus echoes, so subtracting the input leaves the
        // echoes alone; the dry notes are already in mix.
        for (size_t i = 0; i < loop; ++i) mix[i] += (echo.Process(send[i]) - send[i]) * echoMix_;
    }
    return mix;
}

}  // namespace eng::synth
