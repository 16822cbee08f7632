// Sounds of the player's ship, its pickups and the deaths of enemies.
#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/SignalFx.h"
#include "game/fx/SoundKit.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using namespace eng::synth;
using namespace soundkit;

namespace {

constexpr float kPeak = 0.89f;   // about -1 dB: loud and clean

// Parse turns a note name into a whole pitch number and Hz turns that into a frequency. The chord
// in win2 uses this for held tones, while the arpeggios pass the parsed numbers on directly.
float Hz(const char* note) { return static_cast<float>(Pitch::Hz(Pitch::Parse(note))); }

// Every layer sits at a fixed time chosen for the 0.65 s recipe: the whine ends at 0.5, the last
// click starts at 0.505 and the closing blast runs from 0.5 to 0.64. Shorten the recipe and these
// times have to move with it.
Signal Transform(double l) {
    Signal s(l);
    // Servo whine under a square arpeggio climbing two octaves of C major.
    AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Exp(90.0f, 190.0f, 0.5f), .amp = {0.02f, 0.1f, 0.7f, 0.05f},
                .length = 0.5, .gain = 0.22f, .vibratoHz = 14.0f, .vibratoSemitones = 0.3f,
                .lowPass = Sweep::Hold(900.0f)});
    // The step carries no pitch because AddArpeggio is given the notes separately. At 0.06 s long
    // and 0.075 s apart, the steps stay detached.
    Tone step{.wave = Waveform::Square, .amp = {0.002f, 0.04f, 0.5f, 0.03f}, .length = 0.06, .gain = 0.45f,
              .pulseWidth = 0.25f, .lowPass = Sweep::Hold(5000.0f)};
    AddArpeggio(s, step, {Pitch::Parse("C4"), Pitch::Parse("G4"), Pitch::Parse("C5"), Pitch::Parse("E5"),
                          Pitch::Parse("G5"), Pitch::Parse("C6")}, 0.0, 0.075);
    // Ratchet clicks as the parts lock, then a clunk when the robot stands.
    for (int i = 0; i < 12; ++i) {
        // A seed per click (100 to 111) gives each its own noise, so the ratchet does not sound
        // like one sample repeated. Clicks 0, 3, 6 and 9 are louder, which gives the run a beat.
        Signal click = NoiseBurst(0.004, Adsr::Perc(0.0003f, 0.004f), 100 + static_cast<uint32_t>(i));
        fx::HighPass(click, Sweep::Hold(2500.0f));
        MixAt(s, click, 0.01 + 0.045 * i, i % 3 == 0 ? 0.7f : 0.45f);
    }
    AddExplosion(s, 0.5, 0.14, 1800.0f, 130.0f, 113, 0.5f);
    // Crushing comes before the low-pass, so the filter also softens the harsh highs that the
    // crushing adds.
    fx::BitCrush(s, 8, 1);
    fx::OnePoleLowPass(s, 9000.0f);
    return s;
}

// Start and stop share this code with the two frequencies swapped: 300 to 900 Hz rises, 900 to 300
// Hz falls. The quiet triangle doubles the sine an octave above, and the chorus is applied last so
// it widens both.
Signal Shield(double l, float fromHz, float toHz) {
    Signal s(l);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(fromHz, toHz, 0.36f), .amp = {0.03f, 0.1f, 0.8f, 0.04f},
                .length = 0.37, .gain = 0.8f});
    AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Exp(fromHz * 2.0f, toHz * 2.0f, 0.36f),
                .amp = {0.03f, 0.1f, 0.8f, 0.04f}, .length = 0.37, .gain = 0.15f});
    fx::ApplyChorus(s, 3.0f, 8.0f, 3.0f, 0.6f);
    return s;
}

// A quack: a saw through two formant band-passes that close as the pitch drops, with a raspy flutter
// and a pop at the start.
Signal Quack(double l, float baseHz, uint32_t seed) {
    // The voice stops 40 ms before the end of the buffer, so a 0.16 s quack has a 0.12 s voice.
    // The length passed in must therefore be well above 0.04.
    const double gate = l - 0.04;
    Signal voice(l);
    AddTone(voice, {.wave = Waveform::Saw, .pitch = Sweep::Exp(baseHz * 1.15f, baseHz * 0.8f),
                    .amp = {0.004f, 0.05f, 0.7f, 0.03f}, .length = gate, .gain = 1.0f, .vibratoHz = 9.0f,
                    .vibratoSemitones = 0.4f});
    // Each band-pass works on its own copy of the voice. Run one after the other, they would leave
    // little more than the overlap of the two formants.
    Signal f1 = voice, f2 = voice;
    fx::BandPass(f1, Sweep::Exp(1000.0f, 650.0f), 5.0f);
    fx::BandPass(f2, Sweep::Exp(1800.0f, 1200.0f), 6.0f);
    Signal s(l);
    s.Mix(f1, 1.0f);
    s.Mix(f2, 0.7f);
    // A trace of the unfiltered saw keeps some edge that the two narrow filters remove.
    s.Mix(voice, 0.08f);
    // The flutter goes on before the pop and the click are added, so those two keep their full,
    // steady attack.
    fx::Tremolo(s, 34.0f, 0.4f);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(1200.0f, 200.0f, 0.012f), .amp = Adsr::Perc(0.0005f, 0.012f),
                .length = 0.012, .gain = 0.3f});
    Signal click = NoiseBurst(0.003, Adsr::Perc(0.0003f, 0.003f), seed);
    MixAt(s, click, 0.0, 0.2f);
    fx::Saturate(s, 1.2f);
    return s;
}

// The filter centre glides from 1.4 to 0.6 times centreHz: 1000 gives 1400 down to 600 Hz. The
// noise lasts 0.09 s, so the buffer should be no shorter than that.
Signal Munch(double l, float centreHz, uint32_t seed) {
    Signal s(l);
    Signal chew = NoiseBurst(0.09, {0.002f, 0.07f, 0.2f, 0.02f}, seed);
    fx::BandPass(chew, Sweep::Exp(centreHz * 1.4f, centreHz * 0.6f, 0.09f), 3.0f);
    fx::BitCrush(chew, 6, 3);
    fx::LowPass(chew, Sweep::Hold(6000.0f));   // keep the crunch, drop the crushing's mirror images
    MixAt(s, chew, 0.0, 1.0f);
    // The falling sine is the bite under the crunch. It is added after the noise was crushed and
    // filtered on its own, so it stays smooth.
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(500.0f, 150.0f, 0.04f), .amp = Adsr::Perc(0.001f, 0.04f),
                .length = 0.04, .gain = 0.35f});
    return s;
}

}  // namespace

// Appends one recipe per sound, each with a name, a length in seconds, a kind, a peak and the
// function that builds the signal. The noise seeds differ from sound to sound, so no two share the
// same burst; give a new sound an unused one.
void AddBattleSounds(std::vector<SoundRecipe>& out) {
    out.push_back({"transform", 0.65, SoundKind::Effect, kPeak, Transform});

    out.push_back({"playerDeath", 0.75, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddExplosion(s, 0.0, 0.7, 5000.0f, 80.0f, 201, 0.9f);
        // The square drops more than three octaves, 700 to 60 Hz, and its sustain level is zero,
        // so it dies away during the fall instead of ending abruptly.
        AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Exp(700.0f, 60.0f, 0.5f), .amp = {0.002f, 0.45f, 0.0f, 0.02f},
                    .length = 0.5, .gain = 0.25f, .lowPass = Sweep::Hold(2500.0f)});
        fx::Saturate(s, 1.5f);
        return s;
    }});

    out.push_back({"win2", 0.95, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal jet = NoiseBurst(0.7, {0.25f, 0.3f, 0.5f, 0.2f}, 301);
        fx::BandPass(jet, Sweep::Exp(300.0f, 4000.0f, 0.75f), 1.5f);
        MixAt(s, jet, 0.0, 0.9f);
        // The chord is built in a signal of its own so that the echo repeats the notes but leaves
        // the jet noise dry. It sounds from 0.3 to 0.75 s, which leaves 0.2 s for the echo to
        // fade.
        Signal chord(l);
        for (const char* n : {"C5", "E5", "G5", "C6"}) {
            AddTone(chord, {.wave = Waveform::Square, .pitch = Sweep::Hold(Hz(n)), .amp = {0.01f, 0.2f, 0.6f, 0.2f},
                            .start = 0.3, .length = 0.45, .gain = 0.18f, .pulseWidth = 0.25f, .vibratoHz = 5.0f,
                            .vibratoSemitones = 0.1f, .lowPass = Sweep::Hold(4000.0f)});
            AddTone(chord, {.wave = Waveform::Triangle, .pitch = Sweep::Hold(Hz(n)), .amp = {0.01f, 0.2f, 0.6f, 0.2f},
                            .start = 0.3, .length = 0.45, .gain = 0.2f});
        }
        fx::Echo(chord, 0.11, 0.3f, 0.3f);
        s.Mix(chord);
        return s;
    }});

    out.push_back({"shieldStart", 0.42, SoundKind::Effect, kPeak, [](double l) { return Shield(l, 300.0f, 900.0f); }});
    out.push_back({"shieldStop", 0.42, SoundKind::Effect, kPeak, [](double l) { return Shield(l, 900.0f, 300.0f); }});

    out.push_back({"atomRocket", 0.85, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal rumble = NoiseBurst(0.78, {0.05f, 0.3f, 0.7f, 0.06f}, 401);
        fx::LowPass(rumble, Sweep::Hold(380.0f), 1.1f);
        MixAt(s, rumble, 0.0, 1.0f);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(70.0f, 50.0f), .amp = {0.03f, 0.3f, 0.6f, 0.06f},
                    .length = 0.78, .gain = 0.45f});
        // The whistle climbs two octaves, and its slow 0.15 s attack lets the rumble be heard
        // first.
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(600.0f, 2400.0f, 0.75f), .amp = {0.15f, 0.2f, 0.7f, 0.06f},
                    .length = 0.78, .gain = 0.3f, .vibratoHz = 7.0f, .vibratoSemitones = 0.3f});
        fx::Saturate(s, 1.3f);
        return s;
    }});

    out.push_back({"bossDeath1", 1.25, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // Column i of these five arrays describes blast i. Each blast starts before the previous
        // one has ended, for example the second at 0.2 while the first runs to 0.45, and the last
        // ends at 1.24, just inside the 1.25 s recipe.
        const double at[5] = {0.0, 0.2, 0.38, 0.6, 0.8};
        const double len[5] = {0.45, 0.4, 0.5, 0.4, 0.44};
        const float bright[5] = {4000.0f, 3000.0f, 5000.0f, 2500.0f, 3500.0f};
        const float thump[5] = {110.0f, 90.0f, 120.0f, 80.0f, 100.0f};
        const float gain[5] = {0.8f, 0.6f, 0.9f, 0.6f, 0.8f};
        for (int i = 0; i < 5; ++i) AddExplosion(s, at[i], len[i], bright[i], thump[i], 501 + static_cast<uint32_t>(i), gain[i]);
        fx::Echo(s, 0.09, 0.3f, 0.25f);
        fx::Saturate(s, 1.3f);
        return s;
    }});

    out.push_back({"bossDeath2", 1.55, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal crack = NoiseBurst(0.015, Adsr::Perc(0.0005f, 0.015f), 601);
        fx::HighPass(crack, Sweep::Hold(3000.0f));
        MixAt(s, crack, 0.0, 0.6f);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(72.0f, 28.0f, 1.2f), .amp = {0.003f, 1.4f, 0.0f, 0.05f},
                    .length = 1.45, .gain = 0.9f});
        // The low-pass closes from 7000 towards 150 Hz, so the roar starts as a bright blast and
        // sinks into a rumble beside the diving sine.
        Signal roar = NoiseBurst(1.4, {0.002f, 1.35f, 0.0f, 0.1f}, 602);
        fx::LowPass(roar, Sweep::Exp(7000.0f, 150.0f, 1.5f), 0.8f);
        MixAt(s, roar, 0.0, 0.9f);
        AddExplosion(s, 0.05, 0.6, 3000.0f, 140.0f, 603, 0.5f);
        fx::Saturate(s, 1.6f);
        return s;
    }});

    out.push_back({"upgrade", 0.4, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Tone sq{.wave = Waveform::Square, .amp = {0.002f, 0.06f, 0.5f, 0.06f}, .length = 0.08, .gain = 0.4f,
                .pulseWidth = 0.25f, .lowPass = Sweep::Hold(6000.0f)};
        Tone tri{.wave = Waveform::Triangle, .amp = {0.002f, 0.06f, 0.5f, 0.06f}, .length = 0.08, .gain = 0.25f};
        std::vector<int> notes{Pitch::Parse("C5"), Pitch::Parse("E5"), Pitch::Parse("G5")};
        AddArpeggio(s, sq, {notes[0], notes[1]}, 0.0, 0.09);
        // Adding 12 to a pitch number raises it one octave, so the triangle doubles the square
        // from above.
        AddArpeggio(s, tri, {notes[0] + 12, notes[1] + 12}, 0.0, 0.09);
        // The last note is held longer, so the lengths change only after the first two notes are
        // in. Changed earlier, those would last 0.15 s and run into each other at 0.09 s spacing.
        // The start of 0.18 is two steps of 0.09, which keeps the rhythm.
        sq.length = tri.length = 0.15;
        AddArpeggio(s, sq, {notes[2]}, 0.18, 0.0);
        AddArpeggio(s, tri, {notes[2] + 12}, 0.18, 0.0);
        fx::Echo(s, 0.07, 0.25f, 0.3f);
        return s;
    }});

    out.push_back({"wing", 0.5, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // The FM index falls quickly from 1.5 to 0.05, so every note is struck bright and rings
        // out as nearly a pure sine. Notes last 0.14 s but start 0.05 s apart, so up to three ring
        // together.
        Tone bell{.wave = Waveform::Sine, .amp = Adsr::Perc(0.001f, 0.14f), .length = 0.14, .gain = 0.5f,
                  .fmRatio = 3.0f, .fmIndex = Sweep::Exp(1.5f, 0.05f, 0.12f)};
        AddArpeggio(s, bell, {Pitch::Parse("A5"), Pitch::Parse("C#6"), Pitch::Parse("E6"), Pitch::Parse("A6"),
                              Pitch::Parse("C#7")}, 0.0, 0.05);
        fx::Echo(s, 0.06, 0.35f, 0.35f);
        return s;
    }});

    out.push_back({"changeShip", 0.45, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Tone bell{.wave = Waveform::Sine, .amp = Adsr::Perc(0.001f, 0.3f), .length = 0.3, .gain = 0.6f,
                  .fmRatio = 2.0f, .fmIndex = Sweep::Exp(2.0f, 0.05f, 0.25f)};
        // The second note starts at 0.13 while the first still rings, so the two blend into a
        // fifth. It ends at 0.43, inside the 0.45 s recipe.
        AddArpeggio(s, bell, {Pitch::Parse("A5"), Pitch::Parse("E6")}, 0.0, 0.13);
        return s;
    }});

    out.push_back({"pickupGold", 0.09, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddDing(s, 0.0, 1800.0f, 1.5f, 0.085, 0.7f);
        return s;
    }});
    out.push_back({"kfc1", 0.13, SoundKind::Effect, kPeak, [](double l) { return Munch(l, 1000.0f, 701); }});
    out.push_back({"kfc2", 0.32, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // Two bites, the second lower and a little quieter with its own seed, then a ding from
        // 0.19 to 0.31 s.
        MixAt(s, Munch(0.12, 1000.0f, 702), 0.0, 1.0f);
        MixAt(s, Munch(0.12, 800.0f, 703), 0.1, 0.9f);
        AddDing(s, 0.19, 1760.0f, 1.5f, 0.12, 0.6f);
        return s;
    }});

    out.push_back({"otherEnemyDeath", 0.32, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal burst = NoiseBurst(0.28, Adsr::Perc(0.002f, 0.28f), 801);
        fx::LowPass(burst, Sweep::Exp(6000.0f, 300.0f), 0.9f);
        MixAt(s, burst, 0.0, 0.8f);
        AddTone(s, {.wave = Waveform::Noise, .pitch = Sweep::Exp(2000.0f, 300.0f, 0.25f), .amp = Adsr::Perc(0.002f, 0.25f),
                    .length = 0.25, .gain = 0.5f, .seed = 802});
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(150.0f, 50.0f, 0.15f), .amp = Adsr::Perc(0.002f, 0.15f),
                    .length = 0.15, .gain = 0.5f});
        // The crush runs over the finished mix, so burst, pitched noise and thump get the same
        // grit; the low-pass then rounds it off.
        fx::BitCrush(s, 5, 4);
        fx::OnePoleLowPass(s, 9000.0f);
        return s;
    }});

    // The four variants go down in pitch as they get longer, from 420 Hz in 0.16 s to 270 Hz in
    // 0.25 s.
    const float duckPitch[4] = {420.0f, 360.0f, 310.0f, 270.0f};
    const double duckLength[4] = {0.16, 0.19, 0.22, 0.25};
    for (int i = 0; i < 4; ++i) {
        float hz = duckPitch[i];
        auto seed = 900u + static_cast<uint32_t>(i);
        // Pitch and seed are captured by value because the recipe outlives this loop and its local
        // arrays. The names run from duckHit1 to duckHit4.
        out.push_back({"duckHit" + std::to_string(i + 1), duckLength[i], SoundKind::Effect, kPeak,
                       [hz, seed](double l) { return Quack(l, hz, seed); }});
    }
}

}  // namespace orbitwing
