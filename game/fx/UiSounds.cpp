// Menu and result sounds: clicks and chirps for the UI operations, the win fanfare and the lose line,
// the home swell, six menu ambiences, the play button's launch, the wheel and the boxes.
#include "engine/audio/synth/NoiseSource.h"
#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/SignalFx.h"
#include "game/fx/SoundKit.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using namespace eng::synth;
using namespace soundkit;

namespace {

// Each recipe carries one of these three levels, so loudness between groups is set here, while the
// gains inside a builder set the balance of its own layers.
constexpr float kPeak = 0.89f;
constexpr float kClickPeak = 0.7f;     // UI clicks sit under the music, not over it
constexpr float kAmbiencePeak = 0.6f;  // background colour of a menu view

float Hz(const char* note) { return static_cast<float>(Pitch::Hz(Pitch::Parse(note))); }

// The second tone sweeps an octave above the first over the same 0.06 s, so the interval holds
// during the glide. Gate plus release is 0.075 s, which fits the 0.08 s of uiOpen and uiClose;
// those two differ only in swapped end pitches.
Signal Chirp(double l, float fromHz, float toHz) {
    Signal s(l);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(fromHz, toHz, 0.06f), .amp = {0.002f, 0.05f, 0.3f, 0.015f},
                .length = 0.06, .gain = 0.8f});
    AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Exp(fromHz * 2.0f, toHz * 2.0f, 0.06f),
                .amp = {0.002f, 0.04f, 0.2f, 0.015f}, .length = 0.06, .gain = 0.15f});
    return s;
}

// Static under radio traffic: band-limited noise, crushed like a cheap receiver.
void RadioFinish(Signal& s, uint32_t seed, float staticGain) {
    // The 0.1 s taken off is given back by the envelope's release, so the static lasts as long as
    // the signal. The signal must therefore be longer than 0.1 s.
    Signal hiss = NoiseBurst(s.Seconds() - 0.1, {0.05f, 0.0f, 1.0f, 0.1f}, seed);
    fx::BandPass(hiss, Sweep::Hold(1800.0f), 0.8f);
    s.Mix(hiss, staticGain);
    // Crushing comes after the mix so that voice and static are degraded together, and before the
    // filters so that they can trim the harsh overtones it adds. Moving it last would let those
    // overtones through.
    fx::BitCrush(s, 8, 3);
    fx::BandPass(s, Sweep::Hold(1500.0f), 0.6f);
    fx::LowPass(s, Sweep::Hold(4500.0f));   // a small speaker's top end
}

Signal Pad(double l, const std::vector<const char*>& notes, Waveform wave, float cutoff, uint32_t seed) {
    Signal s(l);
    // The envelope is scaled from the length so that it always closes 0.02 s before the end. For
    // 1.6 s the gate is 0.992, attack about 0.446, decay about 0.298 and release 0.588. A length
    // under about 0.053 s would make the release negative.
    const auto gate = static_cast<float>(l) * 0.62f;
    const Adsr swell{gate * 0.45f, gate * 0.3f, 0.7f, static_cast<float>(l) - gate - 0.02f};
    for (const char* n : notes)
        AddTone(s, {.wave = wave, .pitch = Sweep::Hold(Hz(n)), .amp = swell, .length = gate, .gain = 0.3f,
                    .vibratoHz = 0.3f, .vibratoSemitones = 0.05f, .unison = 3, .detuneCents = 12.0f,
                    .lowPass = Sweep::Hold(cutoff), .seed = seed});
    // The breath follows the same swell as the notes but takes the next seed, and it is mixed in
    // before the chorus so that both are widened together.
    Signal breath = NoiseBurst(gate, swell, seed + 1);
    fx::BandPass(breath, Sweep::Hold(2000.0f), 0.7f);
    s.Mix(breath, 0.05f);
    fx::ApplyChorus(s, 0.6f, 14.0f, 5.0f, 0.5f);
    return s;
}

// Scatters short gliding tones from a seeded generator, so one seed gives the same pattern on each
// build. Start pitch, glide ratio, length and gap are drawn in that order; adding or moving a draw
// changes every later chirp.
Signal RadioChirps(double l, uint32_t seed) {
    Signal s(l);
    NoiseSource rnd(seed);
    double t = 0.06;
    // A chirp lasts at most 0.09 s plus a 0.01 s release, so the last one is over at least 0.1 s
    // before the end. The smallest gap, 0.03 s, is longer than the release, so chirps do not
    // overlap.
    while (t < l - 0.2) {
        float from = rnd.Uniform(800.0f, 2500.0f);
        float to = from * rnd.Uniform(0.6f, 1.6f);
        double len = rnd.Uniform(0.04f, 0.09f);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(from, to), .amp = {0.004f, 0.01f, 0.8f, 0.01f},
                    .start = t, .length = len, .gain = 0.6f, .fmRatio = 0.5f, .fmIndex = Sweep::Hold(1.0f)});
        t += len + rnd.Uniform(0.03f, 0.14f);
    }
    RadioFinish(s, seed + 1, 0.15f);
    return s;
}

Signal Morse(double l, uint32_t seed) {
    Signal s(l);
    // Dot 60 ms, dash 180 ms, gaps of a dot; "-.-.." spaced over the second.
    const char* code = "-.-..";
    double t = 0.08;
    // The marks start at 0.08, 0.32, 0.44, 0.68 and 0.80 s and the last ends at 0.86, inside the
    // 1.0 s that uiAmbience4 uses. The loop stops at the end of the string and does not look at l,
    // so a longer code needs a longer recipe.
    for (const char* c = code; *c; ++c) {
        double len = *c == '-' ? 0.18 : 0.06;
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(1200.0f), .amp = {0.004f, 0.0f, 1.0f, 0.006f},
                    .start = t, .length = len, .gain = 0.5f});
        t += len + 0.06;
    }
    RadioFinish(s, seed, 0.18f);
    return s;
}

Signal Wind(double l, uint32_t seed) {
    Signal s(l);
    // Same scheme as Pad with a longer gate: for 2.0 s the gate is 1.4, attack 0.7, decay 0.28 and
    // release 0.58, ending at 1.98.
    const auto gate = static_cast<float>(l) * 0.7f;
    const Adsr swell{gate * 0.5f, gate * 0.2f, 0.7f, static_cast<float>(l) - gate - 0.02f};
    Signal wind = NoiseBurst(gate, swell, seed);
    fx::BandPass(wind, Sweep::Hold(900.0f), 1.5f);
    // Applied to the noise before it is mixed, so the gusts pulse while the two held notes stay
    // level.
    fx::Tremolo(wind, 0.6f, 0.6f);
    s.Mix(wind, 0.6f);
    for (const char* n : {"E4", "B4"})
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(Hz(n)), .amp = swell, .length = gate, .gain = 0.2f,
                    .vibratoHz = 0.4f, .vibratoSemitones = 0.05f});
    return s;
}

// One tone climbs two octaves under a fast, wide vibrato. At 1.4 s its gate is 1.15 and the
// release ends at 1.35, while the 1.2 s sweep reaches its top just after the release begins.
Signal SpaceRadio(double l, uint32_t seed) {
    Signal s(l);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(600.0f, 2400.0f, 1.2f), .amp = {0.05f, 0.1f, 0.7f, 0.2f},
                .length = l - 0.25, .gain = 0.4f, .vibratoHz = 11.0f, .vibratoSemitones = 2.0f, .fmRatio = 0.5f,
                .fmIndex = Sweep::Hold(2.0f)});
    RadioFinish(s, seed, 0.15f);
    return s;
}

}  // namespace

// Appends to the list and leaves existing entries alone. Each recipe holds a name, a length in
// seconds, a kind, a peak level and a builder that captures nothing. Noise seeds are fixed
// numbers, so a rebuilt sound comes out the same, and a changed seed changes its grain.
void AddUiSounds(std::vector<SoundRecipe>& out) {
    out.push_back({"win", 1.25, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // No pitch is set on these two tones because AddArpeggio takes the pitches from the run.
        Tone lead{.wave = Waveform::Square, .amp = {0.003f, 0.05f, 0.7f, 0.04f}, .length = 0.1, .gain = 0.3f,
                  .pulseWidth = 0.25f, .lowPass = Sweep::Hold(5000.0f)};
        Tone body{.wave = Waveform::Triangle, .amp = {0.003f, 0.05f, 0.7f, 0.04f}, .length = 0.1, .gain = 0.3f};
        const std::vector<int> run{Pitch::Parse("C5"), Pitch::Parse("E5"), Pitch::Parse("G5")};
        AddArpeggio(s, lead, run, 0.0, 0.12);
        AddArpeggio(s, body, run, 0.0, 0.12);
        // The run's three notes fall at 0, 0.12 and 0.24 s, so the chord at 0.36 lands on the next
        // step. Its gate of 0.6 and release of 0.25 end at 1.21, inside 1.25. Eight tones sound at
        // once here, hence the lower gains.
        for (const char* n : {"C5", "E5", "G5", "C6"}) {
            AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Hold(Hz(n)), .amp = {0.005f, 0.15f, 0.7f, 0.25f},
                        .start = 0.36, .length = 0.6, .gain = 0.18f, .pulseWidth = 0.25f, .vibratoHz = 5.5f,
                        .vibratoSemitones = 0.12f, .lowPass = Sweep::Exp(5000.0f, 2500.0f)});
            AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(Hz(n)), .amp = {0.005f, 0.15f, 0.7f, 0.25f},
                        .start = 0.36, .length = 0.6, .gain = 0.2f});
        }
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(130.0f, 90.0f, 0.2f), .amp = Adsr::Perc(0.002f, 0.3f),
                    .start = 0.36, .length = 0.3, .gain = 0.5f});
        fx::Echo(s, 0.12, 0.25f, 0.25f);
        return s;
    }});

    out.push_back({"lose", 1.25, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        const char* line[4] = {"E5", "D5", "C5", "A4"};
        for (int i = 0; i < 4; ++i) {
            // The last note is treated apart: it is held for 0.4 s instead of 0.18, gets vibrato
            // and sags to 95 percent of its pitch, a little under a semitone. It starts at 0.66
            // and ends with its release at 1.21, inside the 1.25 s length.
            bool last = i == 3;
            float hz = Hz(line[i]);
            Sweep pitch = last ? Sweep::Exp(hz, hz * 0.95f, 0.4f) : Sweep::Hold(hz);
            Adsr env{0.005f, 0.1f, 0.7f, last ? 0.15f : 0.05f};
            double gate = last ? 0.4 : 0.18;
            AddTone(s, {.wave = Waveform::Triangle, .pitch = pitch, .amp = env, .start = 0.22 * i, .length = gate,
                        .gain = 0.5f, .vibratoHz = last ? 5.0f : 0.0f, .vibratoSemitones = last ? 0.15f : 0.0f});
            AddTone(s, {.wave = Waveform::Square, .pitch = pitch, .amp = env, .start = 0.22 * i, .length = gate,
                        .gain = 0.15f, .lowPass = Sweep::Hold(2000.0f)});
        }
        // Starts with the last melody note, an octave below it, to give the ending weight.
        AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(Hz("A3")), .amp = {0.02f, 0.2f, 0.6f, 0.15f},
                    .start = 0.66, .length = 0.4, .gain = 0.3f});
        return s;
    }});

    out.push_back({"uiOpen", 0.08, SoundKind::Effect, kClickPeak, [](double l) { return Chirp(l, 600.0f, 1400.0f); }});
    out.push_back({"uiClose", 0.08, SoundKind::Effect, kClickPeak, [](double l) { return Chirp(l, 1400.0f, 600.0f); }});
    out.push_back({"uiYes", 0.07, SoundKind::Effect, kClickPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(2000.0f), .amp = Adsr::Perc(0.001f, 0.045f),
                    .length = 0.045, .gain = 0.7f});
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(3000.0f), .amp = Adsr::Perc(0.001f, 0.03f),
                    .length = 0.03, .gain = 0.35f});
        Signal click = NoiseBurst(0.003, Adsr::Perc(0.0003f, 0.003f), 1501);
        fx::HighPass(click, Sweep::Hold(4000.0f));
        MixAt(s, click, 0.0, 0.3f);
        return s;
    }});
    out.push_back({"uiNo", 0.13, SoundKind::Effect, kClickPeak, [](double l) {
        Signal s(l);
        // The two waves lie 7 Hz apart and beat against each other. Their third harmonics differ
        // by 21 Hz, so the roughness is heard even within 0.1 s.
        for (float hz : {140.0f, 147.0f})
            AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Hold(hz), .amp = {0.003f, 0.02f, 0.8f, 0.02f},
                        .length = 0.1, .gain = 0.5f, .lowPass = Sweep::Hold(1500.0f)});
        return s;
    }});
    out.push_back({"buy", 0.22, SoundKind::Effect, kClickPeak, [](double l) {
        Signal s(l);
        Signal clack = NoiseBurst(0.01, Adsr::Perc(0.0005f, 0.01f), 1511);
        fx::BandPass(clack, Sweep::Hold(3000.0f), 1.5f);
        MixAt(s, clack, 0.0, 0.5f);
        AddDing(s, 0.0, Hz("B6"), 2.0f, 0.1, 0.6f);
        // The second ding is a fourth above the first and starts 0.08 s later.
        AddDing(s, 0.08, Hz("E7"), 1.5f, 0.13, 0.6f);
        return s;
    }});

    out.push_back({"uiHomeOpen", 0.52, SoundKind::Effect, kClickPeak, [](double l) {
        Signal s(l);
        for (const char* n : {"C5", "E5", "G5", "D6"}) {
            // Attack and decay take 0.35 s of the 0.36 s gate, so the chord is nearly all swell,
            // and the low-pass opens from 800 to 5000 Hz during the rise. The release ends at
            // 0.51, just inside the 0.52 s length.
            AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(Hz(n)), .amp = {0.25f, 0.1f, 0.8f, 0.15f},
                        .length = 0.36, .gain = 0.3f, .lowPass = Sweep::Exp(800.0f, 5000.0f, 0.3f)});
            AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(Hz(n) * 2.0f), .amp = {0.3f, 0.05f, 0.6f, 0.15f},
                        .length = 0.36, .gain = 0.08f});
        }
        fx::ApplyChorus(s, 1.5f, 10.0f, 3.0f, 0.4f);
        return s;
    }});

    out.push_back({"uiAmbience1", 1.6, SoundKind::Effect, kAmbiencePeak,
                   [](double l) { return Pad(l, {"A3", "E4", "G4", "B4", "C5"}, Waveform::Saw, 1400.0f, 1601); }});
    out.push_back({"uiAmbience2", 1.2, SoundKind::Effect, kAmbiencePeak, [](double l) { return RadioChirps(l, 1611); }});
    out.push_back({"uiAmbience3", 1.8, SoundKind::Effect, kAmbiencePeak,
                   [](double l) { return Pad(l, {"F3", "A3", "C4", "E4"}, Waveform::Triangle, 1800.0f, 1621); }});
    out.push_back({"uiAmbience4", 1.0, SoundKind::Effect, kAmbiencePeak, [](double l) { return Morse(l, 1631); }});
    out.push_back({"uiAmbience5", 2.0, SoundKind::Effect, kAmbiencePeak, [](double l) { return Wind(l, 1641); }});
    out.push_back({"uiAmbience6", 1.4, SoundKind::Effect, kAmbiencePeak, [](double l) { return SpaceRadio(l, 1651); }});

    out.push_back({"startGame", 0.72, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal rise = NoiseBurst(0.55, {0.3f, 0.0f, 1.0f, 0.1f}, 1701);
        // The band climbs along with the noise's slow attack, so the rush gets brighter as it gets
        // louder. The chord enters at 0.25 s, before the rise is over, and its release ends at
        // 0.70 of 0.72 s.
        fx::BandPass(rise, Sweep::Exp(300.0f, 3000.0f, 0.6f), 1.5f);
        MixAt(s, rise, 0.0, 0.8f);
        for (const char* n : {"D5", "F#5", "A5", "D6"}) {
            AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Hold(Hz(n)), .amp = {0.005f, 0.1f, 0.7f, 0.15f},
                        .start = 0.25, .length = 0.3, .gain = 0.15f, .pulseWidth = 0.25f, .lowPass = Sweep::Hold(4500.0f)});
            AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(Hz(n)), .amp = {0.005f, 0.1f, 0.7f, 0.15f},
                        .start = 0.25, .length = 0.3, .gain = 0.2f});
        }
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(120.0f, 50.0f, 0.15f), .amp = Adsr::Perc(0.002f, 0.15f),
                    .length = 0.15, .gain = 0.6f});
        return s;
    }});

    // The wheel's pawl: ticks whose spacing grows as the wheel slows.
    out.push_back({"spin", 3.0, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        double t = 0.0, gap = 0.035;
        uint32_t seed = 1801;
        // Each gap is 7 percent longer than the one before, from 0.035 s to about 0.22 s. At 3.0 s
        // that gives 29 ticks, the last near 2.83 s. Stopping 0.05 s early leaves room for the
        // longest layer, 0.012 s.
        while (t < l - 0.05) {
            Signal click = NoiseBurst(0.004, Adsr::Perc(0.0003f, 0.004f), seed++);
            fx::HighPass(click, Sweep::Hold(2000.0f));
            MixAt(s, click, t, 0.5f);
            AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(2600.0f), .amp = Adsr::Perc(0.0005f, 0.012f),
                        .start = t, .length = 0.012, .gain = 0.4f});
            AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(900.0f), .amp = Adsr::Perc(0.0005f, 0.008f),
                        .start = t, .length = 0.008, .gain = 0.3f});
            t += gap;
            gap *= 1.07;
        }
        return s;
    }});

    // The box shaking before it opens: knocks and rattles, harder towards the end.
    out.push_back({"startOpenBox", 1.2, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        NoiseSource rnd(1901);
        double t = 0.0;
        uint32_t seed = 1902;
        while (t < l - 0.06) {
            // Rises in a straight line with time: 0.4 at the start, 0.7 at 0.6 s of 1.2, and
            // always below 1. It scales both the rattle and the knock.
            float force = 0.4f + 0.6f * static_cast<float>(t / l);
            Signal rattle = NoiseBurst(0.02, Adsr::Perc(0.0005f, 0.02f), seed++);
            // This generator picks the filter band, then the knock's pitch, then the wait, while
            // the noise itself runs on its own seed counter. Reordering the draws changes the
            // whole sequence.
            fx::BandPass(rattle, Sweep::Hold(rnd.Uniform(1500.0f, 3000.0f)), 4.0f);
            MixAt(s, rattle, t, force);
            AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(rnd.Uniform(250.0f, 350.0f)),
                        .amp = Adsr::Perc(0.001f, 0.03f), .start = t, .length = 0.03, .gain = 0.4f * force});
            t += rnd.Uniform(0.05f, 0.08f);
        }
        return s;
    }});

    out.push_back({"endOpenBox", 0.62, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal pop = NoiseBurst(0.03, Adsr::Perc(0.001f, 0.03f), 2001);
        fx::LowPass(pop, Sweep::Hold(3000.0f));
        MixAt(s, pop, 0.0, 0.6f);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(400.0f, 120.0f, 0.05f), .amp = Adsr::Perc(0.001f, 0.06f),
                    .length = 0.06, .gain = 0.8f});
        // One tone is reused, with pitch and start overwritten on each pass. Its modulation index
        // falls from 1.2 to 0.05 within 0.1 s, so each note begins bright and metallic and fades
        // to nearly a pure sine.
        Tone sparkle{.wave = Waveform::Sine, .amp = Adsr::Perc(0.001f, 0.12f), .length = 0.12, .gain = 0.35f,
                     .fmRatio = 3.0f, .fmIndex = Sweep::Exp(1.2f, 0.05f, 0.1f)};
        const char* notes[5] = {"C7", "G6", "E7", "A6", "D7"};
        for (int i = 0; i < 5; ++i) {
            sparkle.pitch = Sweep::Hold(Hz(notes[i]));
            // Notes start every 0.065 s, the last at 0.34 and over by 0.46, which leaves about
            // 0.16 s of the recipe for the echoes.
            sparkle.start = 0.08 + 0.065 * i;
            AddTone(s, sparkle);
        }
        fx::Echo(s, 0.07, 0.3f, 0.3f);
        return s;
    }});
}

}  // namespace orbitwing
