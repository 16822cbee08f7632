// Clips that object templates hold on their own audio sources: the ship's engine, S_05's laser,
// and the parts of bosses 2, 4 and 7. The loops repeat rates that divide their length, so the
// cross-fade at the wrap joins matching phases.
#include "engine/audio/synth/SignalFx.h"
#include "game/fx/SoundKit.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using namespace eng::synth;
using namespace soundkit;

namespace {

// Render scales the finished clip to its peak, so the gains inside a builder only set the balance
// between its layers.
constexpr float kPeak = 0.89f;
// SeamlessLoop renders this much beyond the loop's length, so a 2 s loop is filled for 2.08 s
// before the extra is folded into the start.
constexpr double kLoopFade = 0.08;   // seconds cross-faded at a loop's wrap
// Zero attack and release matter here: a layer that swelled or died away would be heard as a pulse
// at each wrap.
constexpr Adsr kSteady{0.0f, 0.0f, 1.0f, 0.0f};   // a loop sounds at a constant level

// A steady noise layer filling the whole signal, band-passed (q > 0) or low-passed (q < 0).
void NoiseLayer(Signal& s, uint32_t seed, float hz, float q, float gain) {
    // Each layer needs its own seed, since two layers with the same one would be filtered copies
    // of the same noise.
    Signal n = NoiseBurst(s.Seconds(), kSteady, seed);
    // The sign only picks the filter: -0.8 gives a low-pass with q 0.8, and 0.7 a band-pass with q
    // 0.7.
    if (q > 0.0f) fx::BandPass(n, Sweep::Hold(hz), q);
    else fx::LowPass(n, Sweep::Hold(hz), -q);
    s.Mix(n, gain);
}

// Equal power suits the loud noise layer, whose two ends are unrelated and would sag in level
// under a plain cross-fade. At 2 s, the 0.5 Hz vibrato completes one cycle and the 5 Hz tremolo
// ten, so both meet themselves at the wrap.
Signal EngineLoop(double l) {
    return SeamlessLoop(l, kLoopFade, true, [](Signal& s) {
        const double all = s.Seconds();
        NoiseLayer(s, 1301, 500.0f, -0.8f, 1.0f);
        NoiseLayer(s, 1302, 2500.0f, 0.7f, 0.15f);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(110.0f), .amp = kSteady, .length = all, .gain = 0.25f});
        // The saw sits an octave below the 110 Hz sine, and its own low-pass leaves the noise
        // layers untouched.
        AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Hold(55.0f), .amp = kSteady, .length = all, .gain = 0.2f,
                    .lowPass = Sweep::Hold(400.0f)});
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(1320.0f), .amp = kSteady, .length = all, .gain = 0.04f,
                    .vibratoHz = 0.5f, .vibratoSemitones = 0.1f});
        fx::Tremolo(s, 5.0f, 0.15f);
        fx::OnePoleLowPass(s, 7000.0f);   // the hum loops for seconds: keep its hiss soft
    });
}

// The tones line up at the wrap, so they add in full; an equal-power fade would make them swell by
// up to 3 dB halfway through.
Signal LaserHum(double l) {
    return SeamlessLoop(l, kLoopFade, false, [](Signal& s) {
        const double all = s.Seconds();
        Signal buzz(all);
        AddTone(buzz, {.wave = Waveform::Saw, .pitch = Sweep::Hold(110.0f), .amp = kSteady, .length = all, .gain = 0.5f});
        // One hertz above the first saw, so the pair beats once a second. That is exactly one beat
        // in the 1 s loop; a length of 1.5 s would break it off halfway.
        AddTone(buzz, {.wave = Waveform::Saw, .pitch = Sweep::Hold(111.0f), .amp = kSteady, .length = all, .gain = 0.5f});
        // The saws have a buffer of their own so that this filter dulls only them, not the sine
        // and hiss added below.
        fx::LowPass(buzz, Sweep::Hold(2200.0f), 1.5f);
        s.Mix(buzz);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(880.0f), .amp = kSteady, .length = all, .gain = 0.2f,
                    .vibratoHz = 4.0f, .vibratoSemitones = 0.2f, .fmRatio = 1.5f, .fmIndex = Sweep::Hold(1.2f)});
        NoiseLayer(s, 1311, 5000.0f, 1.0f, 0.08f);
        fx::Tremolo(s, 12.0f, 0.2f);
    });
}

// There is only noise here, hence the equal-power fade; the 12 Hz tremolo makes twelve whole
// pulses in 1 s.
Signal MissileLoop(double l) {
    return SeamlessLoop(l, kLoopFade, true, [](Signal& s) {
        NoiseLayer(s, 1321, 3000.0f, 0.8f, 0.6f);
        NoiseLayer(s, 1322, 300.0f, -1.0f, 0.7f);
        fx::Tremolo(s, 12.0f, 0.3f);
    });
}

// The tones at 110, 220 and 440 Hz are octaves, and they, the 6 Hz vibrato and the 6 Hz tremolo
// all complete whole cycles in the 1 s loop.
Signal OrbLoop(double l) {
    return SeamlessLoop(l, kLoopFade, false, [](Signal& s) {
        const double all = s.Seconds();
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(220.0f), .amp = kSteady, .length = all, .gain = 0.5f});
        AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Hold(110.0f), .amp = kSteady, .length = all, .gain = 0.3f,
                    .lowPass = Sweep::Hold(1200.0f)});
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(440.0f), .amp = kSteady, .length = all, .gain = 0.25f,
                    .vibratoHz = 6.0f, .vibratoSemitones = 0.2f, .fmRatio = 1.0f, .fmIndex = Sweep::Hold(1.5f)});
        Signal crackle(all);
        AddTone(crackle, {.wave = Waveform::Noise, .pitch = Sweep::Hold(3000.0f), .amp = kSteady, .length = all,
                          .seed = 1331});
        fx::BandPass(crackle, Sweep::Hold(3000.0f), 1.0f);
        s.Mix(crackle, 0.1f);
        // The tremolo comes after the last Mix, so tones and crackle pulse together.
        fx::Tremolo(s, 6.0f, 0.25f);
    });
}

// The two sines stand in the ratio 2 to 3, a fifth, and share one vibrato setting so that the
// interval holds as they waver.
Signal TeleLoop(double l) {
    return SeamlessLoop(l, kLoopFade, false, [](Signal& s) {
        const double all = s.Seconds();
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(880.0f), .amp = kSteady, .length = all, .gain = 0.4f,
                    .vibratoHz = 8.0f, .vibratoSemitones = 0.5f});
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(1320.0f), .amp = kSteady, .length = all, .gain = 0.3f,
                    .vibratoHz = 8.0f, .vibratoSemitones = 0.5f});
        NoiseLayer(s, 1341, 5000.0f, 2.0f, 0.15f);
        fx::Tremolo(s, 10.0f, 0.4f);
        fx::ApplyChorus(s, 1.0f, 8.0f, 3.0f, 0.5f);
    });
}

}  // namespace

// Each one-shot starts with Signal s(l), which gives Render the sample count it expects. Loops get
// theirs from SeamlessLoop instead, and their kind keeps Render from fading their edges.
void AddTemplateClips(std::vector<SoundRecipe>& out) {
    out.push_back({"engineLoop", 2.0, SoundKind::Loop, 0.8f, EngineLoop});
    out.push_back({"laserHum", 1.0, SoundKind::Loop, 0.8f, LaserHum});

    out.push_back({"boss2LockOn", 0.6, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // The gaps shrink from 0.16 to 0.14 to 0.12 s while the pitch climbs, so the beeps speed
        // up. The last gate runs from 0.42 to 0.56 s, and its 0.02 s release still fits into 0.6
        // s.
        const double at[4] = {0.0, 0.16, 0.3, 0.42};
        const float hz[4] = {1000.0f, 1250.0f, 1500.0f, 2000.0f};
        for (int i = 0; i < 4; ++i)
            AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Hold(hz[i]), .amp = {0.002f, 0.02f, 0.7f, 0.02f},
                        .start = at[i], .length = i == 3 ? 0.14 : 0.08, .gain = 0.5f, .lowPass = Sweep::Hold(5000.0f)});
        return s;
    }});
    out.push_back({"boss2Fire", 0.5, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddExplosion(s, 0.0, 0.45, 4000.0f, 160.0f, 1351, 0.8f);
        AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Exp(900.0f, 150.0f, 0.25f), .amp = {0.001f, 0.25f, 0.0f, 0.02f},
                    .length = 0.25, .gain = 0.35f, .pulseWidth = 0.4f, .lowPass = Sweep::Hold(3000.0f)});
        // Saturation reacts to absolute level, so here the gains above also decide how hard the
        // sound is driven, not just the balance.
        fx::Saturate(s, 1.5f);
        return s;
    }});
    out.push_back({"boss2MissileLoop", 1.0, SoundKind::Loop, 0.8f, MissileLoop});
    out.push_back({"boss2MissileFire", 0.45, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        Signal whoosh = NoiseBurst(0.4, {0.005f, 0.35f, 0.0f, 0.04f}, 1361);
        // The band slides down from 2500 to 500 Hz as the burst decays, so the whoosh darkens
        // while it fades.
        fx::BandPass(whoosh, Sweep::Exp(2500.0f, 500.0f, 0.4f), 1.5f);
        MixAt(s, whoosh, 0.0, 1.0f);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(120.0f, 50.0f, 0.15f), .amp = Adsr::Perc(0.002f, 0.18f),
                    .length = 0.18, .gain = 0.6f});
        return s;
    }});

    out.push_back({"orbCharge", 1.0, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // The modulation index grows from 0 to 3, so the tone starts as a plain sine and gains
        // overtones as it rises. The gate of 0.95 s and release of 0.04 s end just inside the 1 s
        // clip.
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(200.0f, 1200.0f, 0.95f), .amp = {0.5f, 0.0f, 1.0f, 0.04f},
                    .length = 0.95, .gain = 0.6f, .vibratoHz = 9.0f, .vibratoSemitones = 0.2f, .fmRatio = 2.0f,
                    .fmIndex = Sweep::Lin(0.0f, 3.0f, 0.95f)});
        // The noise takes 0.8 s to reach full level against 0.5 s for the tone, so it comes
        // forward late in the charge.
        Signal swell = NoiseBurst(0.95, {0.8f, 0.0f, 1.0f, 0.04f}, 1371);
        fx::BandPass(swell, Sweep::Exp(500.0f, 4000.0f, 0.95f), 2.0f);
        MixAt(s, swell, 0.0, 0.4f);
        return s;
    }});
    out.push_back({"orbLoop", 1.0, SoundKind::Loop, 0.8f, OrbLoop});
    out.push_back({"orbEnd", 0.45, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // Starts at the 1200 Hz where orbCharge ends and runs the other way, with pitch, level and
        // modulation all falling over 0.4 s.
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(1200.0f, 150.0f, 0.4f), .amp = {0.002f, 0.4f, 0.0f, 0.04f},
                    .length = 0.4, .gain = 0.7f, .fmRatio = 2.0f, .fmIndex = Sweep::Exp(3.0f, 0.1f, 0.4f)});
        Signal pop = NoiseBurst(0.03, Adsr::Perc(0.001f, 0.03f), 1381);
        fx::LowPass(pop, Sweep::Hold(3000.0f));
        MixAt(s, pop, 0.0, 0.3f);
        return s;
    }});

    out.push_back({"teleStart", 0.5, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(300.0f, 1600.0f, 0.45f), .amp = {0.02f, 0.1f, 0.8f, 0.04f},
                    .length = 0.45, .gain = 0.7f, .vibratoHz = 18.0f, .vibratoSemitones = 1.0f});
        // Both sweeps rise by the same factor in the same time (300 to 1600, 450 to 2400), so this
        // layer stays a fifth above the first throughout.
        AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Exp(450.0f, 2400.0f, 0.45f), .amp = {0.02f, 0.1f, 0.8f, 0.04f},
                    .length = 0.45, .gain = 0.25f, .vibratoHz = 18.0f, .vibratoSemitones = 1.0f});
        fx::ApplyChorus(s, 2.0f, 8.0f, 3.0f, 0.5f);
        return s;
    }});
    out.push_back({"teleLoop", 1.0, SoundKind::Loop, 0.8f, TeleLoop});
    out.push_back({"teleEnd", 0.4, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(1600.0f, 300.0f, 0.3f), .amp = {0.002f, 0.3f, 0.0f, 0.03f},
                    .length = 0.3, .gain = 0.6f, .vibratoHz = 18.0f, .vibratoSemitones = 1.0f});
        // Placed at 0.3 s, where the falling sweep has decayed to zero, so the thud and the pop
        // below land together as the closing hit.
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(600.0f, 150.0f, 0.04f), .amp = Adsr::Perc(0.001f, 0.05f),
                    .start = 0.3, .length = 0.05, .gain = 0.6f});
        Signal pop = NoiseBurst(0.02, Adsr::Perc(0.001f, 0.02f), 1391);
        fx::LowPass(pop, Sweep::Hold(4000.0f));
        MixAt(s, pop, 0.3, 0.4f);
        return s;
    }});

    out.push_back({"boomerangThrow", 0.4, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // Gate and release come to 0.35 + 0.05 = 0.4 s, the whole clip; a longer release would be
        // cut off.
        Signal whirr = NoiseBurst(0.35, {0.05f, 0.25f, 0.5f, 0.05f}, 1401);
        fx::BandPass(whirr, Sweep::Exp(800.0f, 1600.0f, 0.35f), 3.0f);
        // At 14 Hz the 0.35 s gate holds about five pulses, which give the noise its spinning
        // beat.
        fx::Tremolo(whirr, 14.0f, 0.8f);
        MixAt(s, whirr, 0.0, 1.0f);
        return s;
    }});
    out.push_back({"boomerangCatch", 0.2, SoundKind::Effect, kPeak, [](double l) {
        Signal s(l);
        // A modulator at 3.5 times the pitch (2100 Hz) gives overtones that are not multiples of
        // 600 Hz, hence the metallic ring. The index falls from 4 to 0.1, so the strike is bright
        // and the tail nearly pure.
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(600.0f), .amp = Adsr::Perc(0.001f, 0.18f), .length = 0.18,
                    .gain = 0.6f, .fmRatio = 3.5f, .fmIndex = Sweep::Exp(4.0f, 0.1f, 0.15f)});
        Signal tick = NoiseBurst(0.006, Adsr::Perc(0.0005f, 0.006f), 1411);
        fx::HighPass(tick, Sweep::Hold(3000.0f));
        MixAt(s, tick, 0.0, 0.5f);
        return s;
    }});
}

}  // namespace orbitwing
