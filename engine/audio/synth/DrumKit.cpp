/*
 * Builds each hit from tones and filters in a signal sized by Length, which the sequencer then
 * mixes at its grid position. Layers that need their own filter are rendered into a separate
 * signal first and mixed in afterwards, since a filter call works on a whole signal. The seed
 * reaches just the noise tones.
 */
#include "engine/audio/synth/DrumKit.h"

#include "engine/audio/synth/SignalFx.h"
#include "engine/audio/synth/Tone.h"

namespace eng::synth {

double DrumKit::Length(Drum drum) {
    switch (drum) {
        case Drum::Kick: return 0.38;
        case Drum::Snare: return 0.22;
        case Drum::Hat: return 0.06;
        case Drum::OpenHat: return 0.3;
    }
    return 0.1;
}

Signal DrumKit::Render(Drum drum, uint32_t seed) {
    const double length = Length(drum);
    Signal s(length);
    switch (drum) {
        case Drum::Kick: {
            Tone body;
            body.pitch = Sweep::Exp(150.0f, 46.0f, 0.11f);
            // The body gets 0.37 of the 0.38 s, and the 10 ms left over exceed Perc's 5 ms
            // release.
            body.amp = Adsr::Perc(0.001f, static_cast<float>(length) - 0.01f);
            body.length = length - 0.01;
            AddTone(s, body);
            Signal click(0.012);
            AddTone(click, {.wave = Waveform::Noise, .pitch = Sweep::Hold(kWhiteNoise), .amp = Adsr::Perc(0.0005f, 0.008f),
                            .length = 0.01, .gain = 0.5f, .seed = seed});
            fx::LowPass(click, Sweep::Hold(3000.0f));   // a soft beater, not a tick
            s.Mix(click);
            break;
        }
        case Drum::Snare: {
            // The noise gets its own signal so the two filters below leave the triangle body
            // untouched.
            Signal noise(length);
            AddTone(noise, {.wave = Waveform::Noise, .pitch = Sweep::Hold(kWhiteNoise), .amp = Adsr::Perc(0.001f, 0.2f),
                            .length = 0.2, .seed = seed});
            fx::HighPass(noise, Sweep::Hold(900.0f));
            fx::LowPass(noise, Sweep::Hold(7000.0f));
            s.Mix(noise, 0.8f);
            AddTone(s, {.wave = Waveform::Triangle, .pitch = Sweep::Exp(240.0f, 170.0f, 0.05f),
                        .amp = Adsr::Perc(0.001f, 0.08f), .length = 0.08, .gain = 0.6f});
            break;
        }
        case Drum::Hat:
        case Drum::OpenHat: {
            double decay = length - 0.01;
            AddTone(s, {.wave = Waveform::Noise, .pitch = Sweep::Hold(kWhiteNoise),
                        .amp = Adsr::Perc(0.0005f, static_cast<float>(decay)), .length = decay, .seed = seed});
            fx::HighPass(s, Sweep::Hold(7500.0f));
            // A second pass steepens the cut below the hat's hiss.
            fx::HighPass(s, Sweep::Hold(6000.0f));
            break;
        }
    }
    return s;
}

}  // namespace eng::synth
