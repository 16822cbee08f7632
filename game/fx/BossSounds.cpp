// Boss cues: five growls the bosses draw from at random, the sub-gun zap, a part's death and the alert
// siren. The growls are low FM drones pushed into distortion, so small speakers still carry them.
#include "engine/audio/synth/SignalFx.h"
#include "game/fx/SoundKit.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using namespace eng::synth;
using namespace soundkit;

namespace {

constexpr float kPeak = 0.89f;

// The table in AddBossSounds fills this struct by position, so reordering the fields would
// silently give the growls other values.
struct Growl {
    float fromHz, toHz;   // carrier glide
    float ratio;          // modulator over carrier
    Sweep index;          // FM depth
    float drive;          // distortion
    float vibratoHz;
    float rasp;           // level of the noise flutter under the drone
    float raspHz;         // its flutter rate
};

// Builds a frequency-modulated sine drone, lays fluttering low noise under it, then distorts and
// filters the sum.
Signal RenderGrowl(double l, const Growl& g, uint32_t seed) {
    Signal s(l);
    // Tone and noise stop 0.12 s before the buffer does, which leaves room for their fade. The
    // shortest growl, 0.5 s, sounds for 0.38 s, and l has to stay above 0.12.
    const double gate = l - 0.12;
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(g.fromHz, g.toHz), .amp = {0.05f, 0.2f, 0.8f, 0.1f},
                .length = gate, .gain = 0.8f, .vibratoHz = g.vibratoHz, .vibratoSemitones = 0.3f, .fmRatio = g.ratio,
                .fmIndex = g.index, .unison = 2, .detuneCents = 9.0f});
    Signal rasp = NoiseBurst(gate, {0.05f, 0.2f, 0.8f, 0.1f}, seed);
    fx::LowPass(rasp, Sweep::Hold(500.0f), 1.5f);
    fx::Tremolo(rasp, g.raspHz, 0.9f);
    MixAt(s, rasp, 0.0, g.rasp);
    // Saturation comes after the mix so that drone and rasp distort as one sound. The low pass has
    // to follow it, since it tames the harmonics that the distortion adds.
    fx::Saturate(s, g.drive);
    fx::LowPass(s, Sweep::Hold(2600.0f));
    return s;
}

}  // namespace

// Appends recipes without rendering them: the last field of each is a function that takes a length
// in seconds and returns the signal.
void AddBossSounds(std::vector<SoundRecipe>& out) {
    // The first four growls fall in pitch. The last one climbs from 41 to 49 Hz while its
    // modulation deepens from 5 to 8.
    const Growl growls[5] = {
        {55.0f, 50.0f, 1.5f, Sweep::Exp(4.0f, 1.0f), 3.0f, 5.0f, 0.5f, 28.0f},
        {73.0f, 62.0f, 2.01f, Sweep::Exp(6.0f, 2.0f), 2.5f, 6.0f, 0.4f, 32.0f},
        {45.0f, 38.0f, 0.5f, Sweep::Hold(8.0f), 3.5f, 4.0f, 0.7f, 30.0f},
        {98.0f, 65.0f, 3.0f, Sweep::Exp(3.0f, 1.5f), 2.0f, 7.0f, 0.3f, 40.0f},
        {41.0f, 49.0f, 1.41f, Sweep::Exp(5.0f, 8.0f), 3.0f, 3.0f, 0.6f, 24.0f},
    };
    const double lengths[5] = {0.9, 0.6, 0.75, 0.5, 1.0};
    for (int i = 0; i < 5; ++i) {
        // The recipe's function can run after this table is gone, so it captures its own copy of
        // the settings and the seed.
        Growl g = growls[i];
        auto seed = 1100u + static_cast<uint32_t>(i);
        out.push_back({"bossSound" + std::to_string(i + 1), lengths[i], SoundKind::Effect, kPeak,
                       [g, seed](double l) { return RenderGrowl(l, g, seed); }});
    }

    out.push_back({"bossAtk1", 0.12, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Exp(1500.0f, 300.0f, 0.1f), .amp = {0.001f, 0.09f, 0.0f, 0.01f},
                    .length = 0.1, .gain = 0.5f, .pulseWidth = 0.3f, .lowPass = Sweep::Hold(8000.0f)});
        // The saw runs slightly sharp of the square, 20 Hz apart at the start and 5 Hz at the end,
        // so the two beat against each other.
        AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Exp(1520.0f, 305.0f, 0.1f), .amp = {0.001f, 0.09f, 0.0f, 0.01f},
                    .length = 0.1, .gain = 0.3f, .lowPass = Sweep::Hold(8000.0f)});
        return s;
    }});

    out.push_back({"bossSubDeath", 0.82, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddExplosion(s, 0.0, 0.75, 3500.0f, 100.0f, 1201, 0.9f);
        // The second, quieter blast comes in 0.12 s after the first and overlaps it.
        AddExplosion(s, 0.12, 0.5, 2500.0f, 70.0f, 1202, 0.5f);
        // Crushing and saturating the finished mix roughens both blasts together.
        fx::BitCrush(s, 10, 1);
        fx::Saturate(s, 1.4f);
        return s;
    }});

    // Hi-lo siren; the banner repeats it every second.
    out.push_back({"bossWave", 0.42, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        const float pitch[2] = {880.0f, 660.0f};
        // The notes start at 0 and 0.2 s and last 0.18 s, so there is a 0.02 s gap between them
        // and the second ends at 0.38 s, inside the 0.42 s buffer.
        for (int i = 0; i < 2; ++i) {
            AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Hold(pitch[i]), .amp = {0.005f, 0.05f, 0.8f, 0.02f},
                        .start = 0.2 * i, .length = 0.18, .gain = 0.4f, .vibratoHz = 6.0f, .vibratoSemitones = 0.15f,
                        .lowPass = Sweep::Hold(3500.0f)});
            // A square at the same pitch and timing thickens the saw; their gains add up to 0.7.
            AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Hold(pitch[i]), .amp = {0.005f, 0.05f, 0.8f, 0.02f},
                        .start = 0.2 * i, .length = 0.18, .gain = 0.3f, .vibratoHz = 6.0f, .vibratoSemitones = 0.15f,
                        .lowPass = Sweep::Hold(3500.0f)});
        }
        return s;
    }});
}

}  // namespace orbitwing
