/*
 * Renders noise and tones and sums them into a Signal the caller owns. Noise comes from NoiseBurst
 * as a Signal of its own, so it can be filtered alone before MixAt places it, while tones go
 * straight in through AddTone. Start times and lengths are in seconds.
 */
#include "game/fx/SoundKit.h"

#include "engine/audio/synth/Pitch.h"
#include "engine/audio/synth/SignalFx.h"

namespace orbitwing::soundkit {

using namespace eng::synth;

Signal NoiseBurst(double length, Adsr env, uint32_t seed) {
    Tone t;
    t.wave = Waveform::Noise;
    t.pitch = Sweep::Hold(kWhiteNoise);
    t.amp = env;
    t.length = length;
    t.seed = seed;
    return RenderTone(t);
}

void MixAt(Signal& s, const Signal& part, double startSeconds, float gain) {
    s.Mix(part, gain, Signal::SamplesFor(startSeconds));
}

// The noise gate and its release add up to length: 0.45 gives 0.405 s plus 0.045 s. A thump from
// 160 Hz then drops to 64 Hz in 0.225 s.
void AddExplosion(Signal& s, double start, double length, float brightHz, float thumpHz, uint32_t seed, float gain) {
    const auto len = static_cast<float>(length);
    Signal noise = NoiseBurst(length * 0.9, {0.002f, len * 0.85f, 0.0f, len * 0.1f}, seed);
    fx::LowPass(noise, Sweep::Exp(brightHz, 120.0f), 0.9f);
    MixAt(s, noise, start, gain);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Exp(thumpHz, thumpHz * 0.4f, len * 0.5f),
                .amp = Adsr::Perc(0.002f, len * 0.6f), .start = start, .length = length * 0.6,
                .gain = gain * 0.9f});
}

void AddDing(Signal& s, double start, float hz, float partialRatio, double decay, float gain) {
    const auto d = static_cast<float>(decay);
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(hz), .amp = Adsr::Perc(0.001f, d), .start = start,
                .length = decay, .gain = gain});
    AddTone(s, {.wave = Waveform::Sine, .pitch = Sweep::Hold(hz * partialRatio), .amp = Adsr::Perc(0.001f, d * 0.6f),
                .start = start, .length = decay * 0.6, .gain = gain * 0.5f});
}

// base is a copy, so overwriting its pitch and start leaves the caller's tone alone; notes longer
// than spacing overlap.
void AddArpeggio(Signal& s, Tone base, const std::vector<int>& midis, double start, double spacing) {
    for (size_t i = 0; i < midis.size(); ++i) {
        base.pitch = Sweep::Hold(static_cast<float>(Pitch::Hz(midis[i])));
        base.start = start + spacing * static_cast<double>(i);
        AddTone(s, base);
    }
}

// fill must cover all of s.Seconds(), not just length, or the cross-fade would blend silence into
// the start.
Signal SeamlessLoop(double length, double fade, bool equalPower, const std::function<void(Signal&)>& fill) {
    Signal s(length + fade);
    fill(s);
    fx::MakeSeamlessLoop(s, Signal::SamplesFor(length), equalPower);
    return s;
}

}  // namespace orbitwing::soundkit
