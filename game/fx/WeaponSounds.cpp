// The ships' shots. They fire several times a second at low volume, so each is short, bright and
// dry, with the pitch falling fast enough to read as a shot rather than a beep.
#include "engine/audio/synth/SignalFx.h"
#include "game/fx/SoundKit.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using namespace eng::synth;
using namespace soundkit;

namespace {

constexpr float kShotPeak = 0.85f;

// A square blip falling from one pitch to another over 40 ms, with a triangle an octave under it.
Signal Blip(double length, float fromHz, float toHz, float width) {
    Signal s(length);
    AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Exp(fromHz, toHz, 0.04f), .amp = {0.001f, 0.036f, 0.0f, 0.006f},
                .length = 0.04, .gain = 0.7f, .pulseWidth = width, .lowPass = Sweep::Hold(6500.0f)});
    AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Exp(fromHz * 0.5f, toHz * 0.5f, 0.04f),
                .amp = {0.001f, 0.03f, 0.0f, 0.006f}, .length = 0.04, .gain = 0.35f});
    return s;
}

}  // namespace

void AddWeaponSounds(std::vector<SoundRecipe>& out) {
    out.push_back({"shoot1", 0.05, SoundKind::Effect, kShotPeak, [](double l) { return Blip(l, 1200.0f, 600.0f, 0.5f); }});
    out.push_back({"shoot2", 0.05, SoundKind::Effect, kShotPeak, [](double l) { return Blip(l, 1500.0f, 900.0f, 0.3f); }});
    out.push_back({"shoot3", 0.05, SoundKind::Effect, kShotPeak, [](double l) { return Blip(l, 900.0f, 500.0f, 0.4f); }});

    // S_04's plasma ball: a low whoomp with a puff of air.
    out.push_back({"shoot4_1", 0.14, SoundKind::Effect, kShotPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(300.0f, 120.0f, 0.12f), .amp = Adsr::Perc(0.003f, 0.12f),
                    .length = 0.12, .gain = 0.8f});
        AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Exp(600.0f, 240.0f, 0.1f), .amp = Adsr::Perc(0.002f, 0.06f),
                    .length = 0.06, .gain = 0.25f});
        Signal puff = NoiseBurst(0.07, Adsr::Perc(0.002f, 0.07f), 41);
        fx::LowPass(puff, Sweep::Exp(2400.0f, 400.0f), 0.8f);
        MixAt(s, puff, 0.0, 0.45f);
        return s;
    }});
    // S_04's rocket salvo: two short hisses.
    out.push_back({"shoot4_2", 0.16, SoundKind::Effect, kShotPeak, [](double l) {
        Signal s(l);
        for (int i = 0; i < 2; ++i) {
            Signal hiss = NoiseBurst(0.05, Adsr::Perc(0.003f, 0.05f), 42 + static_cast<uint32_t>(i));
            fx::BandPass(hiss, Sweep::Exp(4200.0f, 2600.0f), 0.9f);
            MixAt(s, hiss, 0.075 * i, i == 0 ? 1.0f : 0.85f);
        }
        return s;
    }});

    // S_06: a saw zap for the main gun, a thin high tick for the side guns.
    out.push_back({"shoot6_2", 0.06, SoundKind::Effect, kShotPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Exp(800.0f, 400.0f, 0.05f), .amp = {0.001f, 0.045f, 0.0f, 0.006f},
                    .length = 0.05, .gain = 0.7f, .lowPass = Sweep::Exp(6000.0f, 2500.0f), .resonance = 1.2f});
        AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Exp(400.0f, 200.0f, 0.05f), .amp = {0.001f, 0.04f, 0.0f, 0.006f},
                    .length = 0.045, .gain = 0.25f, .lowPass = Sweep::Hold(2000.0f)});
        return s;
    }});
    out.push_back({"shoot6_1", 0.04, SoundKind::Effect, kShotPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Hold(1800.0f), .amp = {0.001f, 0.026f, 0.0f, 0.005f},
                    .length = 0.03, .gain = 0.7f, .lowPass = Sweep::Hold(7000.0f)});
        return s;
    }});

    // S_07: a square tinted with noise for the scatter, a rising whoosh for the missiles.
    out.push_back({"shoot7_1", 0.045, SoundKind::Effect, kShotPeak, [](double l) {
        Signal s(l);
        AddTone(s, {.wave = Waveform::Square, .pitch = Sweep::Exp(1100.0f, 700.0f, 0.035f), .amp = {0.001f, 0.032f, 0.0f, 0.005f},
                    .length = 0.035, .gain = 0.6f, .pulseWidth = 0.35f, .lowPass = Sweep::Hold(6000.0f)});
        Signal grit = NoiseBurst(0.03, Adsr::Perc(0.001f, 0.03f), 71);
        fx::BandPass(grit, Sweep::Hold(2500.0f), 1.2f);
        MixAt(s, grit, 0.0, 0.5f);
        return s;
    }});
    out.push_back({"shoot7_2", 0.22, SoundKind::Effect, kShotPeak, [](double l) {
        Signal s(l);
        Signal air = NoiseBurst(0.19, {0.04f, 0.12f, 0.35f, 0.03f}, 72);
        fx::BandPass(air, Sweep::Exp(400.0f, 2000.0f, 0.2f), 2.5f);
        MixAt(s, air, 0.0, 1.0f);
        AddTone(s, {.wave = Waveform::Saw, .pitch = Sweep::Exp(220.0f, 520.0f, 0.2f), .amp = {0.03f, 0.12f, 0.3f, 0.03f},
                    .length = 0.19, .gain = 0.12f, .lowPass = Sweep::Hold(1800.0f)});
        return s;
    }});
}

}  // namespace orbitwing
