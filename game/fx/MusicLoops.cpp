// The two music loops, written as patterns for the sequencer.
//
// bgMenu: 96 bpm in A minor, 16 bars (40 s). A detuned saw pad holds one chord a bar under a
// triangle arpeggio with a dotted-eighth echo; a soft triangle bass; a light kick and hat join at
// bar 5; a quiet square melody sings over the second eight bars. The progression ends on E, the
// dominant, so the wrap back to A minor is a cadence.
//
// bgGame: 140 bpm in E minor, 32 bars (about 55 s): square bass in eighths, pulse lead, kick and
// noise snare. Verse (8 bars), chorus (8), a breakdown of pad and arpeggio over held bass with a
// snare roll into the verse's return (4), the verse again (8), and a turnaround on B, the dominant,
// that leads back to the top.
#include <string>
#include <vector>

#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/Sequencer.h"
#include "engine/audio/synth/SignalFx.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using namespace eng::synth;

namespace {

constexpr float kMusicPeak = 0.85f;

struct Chord {
    int bassRoot;                  // MIDI note of the bass
    std::vector<int> pad;          // pad voicing
    std::vector<int> arp;          // four arpeggio tones, low to high
};

int N(const char* name) { return Pitch::Parse(name); }

Chord MenuChord(char symbol) {
    switch (symbol) {
        case 'a': return {N("A2"), {N("A3"), N("C4"), N("E4")}, {N("A4"), N("C5"), N("E5"), N("A5")}};
        case 'F': return {N("F2"), {N("A3"), N("C4"), N("F4")}, {N("F4"), N("A4"), N("C5"), N("F5")}};
        case 'C': return {N("C3"), {N("G3"), N("C4"), N("E4")}, {N("G4"), N("C5"), N("E5"), N("G5")}};
        case 'G': return {N("G2"), {N("G3"), N("B3"), N("D4")}, {N("G4"), N("B4"), N("D5"), N("G5")}};
        case 'd': return {N("D3"), {N("A3"), N("D4"), N("F4")}, {N("F4"), N("A4"), N("D5"), N("F5")}};
        default:  return {N("E2"), {N("G#3"), N("B3"), N("E4")}, {N("E4"), N("G#4"), N("B4"), N("E5")}};   // E
    }
}

Signal Menu() {
    Sequencer song(96.0, 16, 16);
    const int pad = song.AddVoice({.wave = Waveform::Saw, .unison = 3, .detuneCents = 10.0f,
                                   .amp = {0.35f, 0.6f, 0.75f, 0.8f}, .cutoffHz = 1200.0f, .resonance = 0.8f,
                                   .gain = 0.16f});
    const int arp = song.AddVoice({.wave = Waveform::Triangle, .amp = {0.005f, 0.25f, 0.3f, 0.2f}, .gain = 0.28f,
                                   .echoSend = 0.4f});
    const int bass = song.AddVoice({.wave = Waveform::Triangle, .amp = {0.01f, 0.3f, 0.7f, 0.15f}, .cutoffHz = 600.0f,
                                    .gain = 0.26f});
    const int lead = song.AddVoice({.wave = Waveform::Square, .amp = {0.03f, 0.2f, 0.6f, 0.3f}, .cutoffHz = 2200.0f,
                                    .vibratoHz = 5.0f, .vibratoSemitones = 0.12f, .gain = 0.16f, .echoSend = 0.3f});
    song.SetEcho(3 * song.StepSeconds(), 0.35f, 0.5f);
    song.SetDrumGain(Drum::Kick, 0.4f);
    song.SetDrumGain(Drum::Hat, 0.2f);

    const std::string progression = "aFCGaFdEaFCGdaFE";
    const int upDown[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    const int weave[8] = {0, 2, 1, 3, 0, 2, 1, 3};
    for (int bar = 0; bar < 16; ++bar) {
        const Chord c = MenuChord(progression[static_cast<size_t>(bar)]);
        const double first = bar * 16.0;
        song.Chord(pad, first, 16, c.pad, 1.0f);
        song.Note(bass, first, 6, c.bassRoot);
        song.Note(bass, first + 6, 2, c.bassRoot, 0.8f);
        song.Note(bass, first + 8, 8, c.bassRoot, 0.9f);
        // Under the melody the arpeggio drops an octave and weaves instead of climbing.
        const bool underMelody = bar >= 8;
        for (int i = 0; i < 8; ++i) {
            int tone = c.arp[static_cast<size_t>(underMelody ? weave[i] : upDown[i])] - (underMelody ? 12 : 0);
            song.Note(arp, first + 2 * i, 2, tone, i % 2 == 0 ? 1.0f : 0.75f);
        }
        song.DrumPattern(Drum::Hat, bar, ". . x . . . x . . . x . . . x .");
        if (bar >= 4) song.DrumPattern(Drum::Kick, bar, "x . . . . . . . x . . . . . . .");
    }
    song.Pattern(lead, 8,
                 "E5 - - - C5 - D5 - | C5 - - - A4 - - - | G4 - C5 - E5 - G5 - | D5 - - - B4 - - - |"
                 "A4 - D5 - F5 - E5 - | E5 - - - - - C5 - | A4 - C5 - F5 - E5 - | E5 - D5 - B4 - G#4 -",
                 2);
    Signal s = song.Render();
    s.Normalize(kMusicPeak);
    return s;
}

Chord GameChord(char symbol) {
    switch (symbol) {
        case 'e': return {N("E2"), {N("E4"), N("G4"), N("B4")}, {N("E5"), N("G5"), N("B5"), N("E6")}};
        case 'C': return {N("C3"), {N("E4"), N("G4"), N("C5")}, {N("C5"), N("E5"), N("G5"), N("C6")}};
        case 'G': return {N("G2"), {N("D4"), N("G4"), N("B4")}, {N("B4"), N("D5"), N("G5"), N("B5")}};
        case 'D': return {N("D2"), {N("D4"), N("F#4"), N("A4")}, {N("A4"), N("D5"), N("F#5"), N("A5")}};
        case 'a': return {N("A2"), {N("E4"), N("A4"), N("C5")}, {N("A4"), N("C5"), N("E5"), N("A5")}};
        default:  return {N("B2"), {N("D#4"), N("F#4"), N("B4")}, {N("B4"), N("D#5"), N("F#5"), N("B5")}};   // B
    }
}

Signal Game() {
    Sequencer song(140.0, 16, 32);
    const int bass = song.AddVoice({.wave = Waveform::Square, .amp = {0.003f, 0.1f, 0.6f, 0.05f}, .cutoffHz = 700.0f,
                                    .resonance = 1.0f, .filterEnvelope = 2.5f, .filterDecay = 0.08f, .gain = 0.26f});
    const int lead = song.AddVoice({.wave = Waveform::Square, .pulseWidth = 0.25f, .amp = {0.005f, 0.15f, 0.7f, 0.08f},
                                    .cutoffHz = 3500.0f, .vibratoHz = 5.5f, .vibratoSemitones = 0.15f, .gain = 0.19f,
                                    .echoSend = 0.25f});
    const int arp = song.AddVoice({.wave = Waveform::Square, .pulseWidth = 0.125f, .amp = {0.002f, 0.12f, 0.3f, 0.08f},
                                   .cutoffHz = 2500.0f, .gain = 0.16f, .echoSend = 0.45f});
    const int pad = song.AddVoice({.wave = Waveform::Saw, .unison = 3, .detuneCents = 10.0f,
                                   .amp = {0.4f, 0.4f, 0.7f, 0.6f}, .cutoffHz = 1100.0f, .gain = 0.1f});
    song.SetEcho(3 * song.StepSeconds(), 0.3f, 0.4f);
    song.SetDrumGain(Drum::Kick, 0.65f);
    song.SetDrumGain(Drum::Snare, 0.8f);
    song.SetDrumGain(Drum::Hat, 0.2f);
    song.SetDrumGain(Drum::OpenHat, 0.14f);

    const std::string progression = "eCGDeCDB" "aCeDaCBB" "eCaB" "eCGDeCDB" "CDBB";
    const int breakdownFirst = 16, breakdownLast = 19;
    for (int bar = 0; bar < 32; ++bar) {
        const Chord c = GameChord(progression[static_cast<size_t>(bar)]);
        const double first = bar * 16.0;
        const bool breakdown = bar >= breakdownFirst && bar <= breakdownLast;
        const bool fill = bar == 7 || bar == 15 || bar == 27 || bar == 31;
        if (breakdown) {
            song.Chord(pad, first, 16, c.pad);
            const int rise[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
            for (int i = 0; i < 16; ++i) song.Note(arp, first + i, 1, c.arp[static_cast<size_t>(rise[i])], i % 4 == 0 ? 1.0f : 0.7f);
            if (bar < breakdownLast) {
                song.Note(bass, first, 16, c.bassRoot, 0.9f);
                song.DrumPattern(Drum::Hat, bar, "x . . . x . . . x . . . x . . .");
            } else {
                // The build: bass back in eighths, kick on the beat, a snare roll rising to the drop.
                for (int i = 0; i < 8; ++i) song.Note(bass, first + 2 * i, 2, c.bassRoot, 0.6f + 0.05f * i);
                song.DrumPattern(Drum::Kick, bar, "x . . . x . . . x . . . x . . .");
                for (int i = 0; i < 16; ++i) song.Hit(Drum::Snare, first + i, 0.15f + 0.75f * static_cast<float>(i) / 15.0f);
            }
            continue;
        }
        const int octave[8] = {0, 0, 12, 0, 0, 0, 12, 0};
        for (int i = 0; i < 8; ++i) song.Note(bass, first + 2 * i, 2, c.bassRoot + octave[i], i % 2 == 0 ? 1.0f : 0.8f);
        const bool chorus = bar >= 8 && bar < 16;
        const bool busy = chorus || bar >= 20;
        song.DrumPattern(Drum::Kick, bar, fill ? "X . . . . . . . X . x . . . . ." : "X . . . . . . . X . x . . . . .");
        song.DrumPattern(Drum::Snare, bar, fill ? ". . . . X . . . . . o . x x X X" : ". . . . X . . . . . . . X . . .");
        song.DrumPattern(Drum::Hat, bar, busy ? "x o x o x o x o x o x o x o x o" : "x . o . x . o . x . o . x . o .");
        if (bar == 0 || bar == 8 || bar == 20) song.Hit(Drum::OpenHat, first, 1.0f);
    }

    const char* verse =
        "B4 - E5 - G5 - F#5 E5 | G5 - - - E5 - C5 - | D5 - B4 - D5 - G5 - | F#5 - - - A5 - F#5 - |"
        "E5 - G5 - B5 - A5 G5 | E5 - - - G5 - E5 C5 | D5 - F#5 - A5 - F#5 D5 | D#5 - - - F#5 - B4 -";
    song.Pattern(lead, 0, verse, 2);
    song.Pattern(lead, 8,
                 "A5 - - - G5 - E5 - | C6 - B5 - G5 - E5 - | B5 - - - - - G5 - | A5 - F#5 - D5 - F#5 - |"
                 "E5 - A5 - C6 - B5 A5 | G5 - E5 - G5 - C6 - | B5 - - - A5 - F#5 - | D#5 - - - B4 - - .",
                 2);
    song.Pattern(lead, 20, verse, 2);
    song.Pattern(lead, 28,
                 "E5 - G5 - C6 - B5 - | A5 - F#5 - D5 - F#5 - | B5 - - - A5 - F#5 - | D#5 - - - F#5 - - .", 2);
    Signal s = song.Render();
    // Gentle bus saturation rounds off the kick-and-bass peaks so the loop sits louder under the effects.
    s.Normalize(1.0f);
    fx::Saturate(s, 1.4f);
    s.Normalize(kMusicPeak);
    return s;
}

}  // namespace

void AddMusicLoops(std::vector<SoundRecipe>& out) {
    // Lengths are whole bars: 16 x 4 beats at 96 bpm, 32 x 4 beats at 140 bpm.
    out.push_back({"bgMenu", 16 * 4 * 60.0 / 96.0, SoundKind::Music, kMusicPeak, [](double) { return Menu(); }});
    out.push_back({"bgGame", 32 * 4 * 60.0 / 140.0, SoundKind::Music, kMusicPeak, [](double) { return Game(); }});
}

}  // namespace orbitwing
