#pragma once
// One synthesised note or noise burst, described by value: oscillator, pitch sweep, amplitude envelope,
// optional vibrato, FM, unison detune and a low-pass. AddTone renders it into a signal, so recipes
// read as a list of the sounds they layer.
#include <cstdint>

#include "engine/audio/synth/Adsr.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sweep.h"
#include "engine/audio/synth/Waveform.h"

namespace eng::synth {

// A noise tone at this pitch (or above) is white; lower pitches hold each value longer.
inline constexpr float kWhiteNoise = static_cast<float>(Signal::kRate);

struct Tone {
    Waveform wave = Waveform::Sine;
    Sweep pitch = Sweep::Hold(440.0f);   // Hz, timed over the gate
    Adsr amp{};                          // amplitude envelope over the gate
    double start = 0.0;                  // seconds into the signal
    double length = 0.1;                 // gate in seconds; the envelope's release follows it
    float gain = 1.0f;                   // peak level of the tone
    float pulseWidth = 0.5f;             // square duty cycle
    float vibratoHz = 0.0f;              // rate of the pitch wobble
    float vibratoSemitones = 0.0f;       // peak pitch deviation of the vibrato
    float fmRatio = 0.0f;                // sine modulator frequency over the carrier's; 0 = no FM
    Sweep fmIndex = Sweep::Hold(0.0f);   // modulation depth in radians
    int unison = 1;                      // detuned copies, spread evenly over +-detuneCents
    float detuneCents = 0.0f;            // outermost copy's offset
    Sweep lowPass = Sweep::Hold(0.0f);   // cutoff in Hz; 0 = unfiltered
    float resonance = 0.707f;            // Q of the low-pass
    uint32_t seed = 1;                   // noise stream of the tone
};

// Mixes the tone into out; the part past the end of out is dropped.
void AddTone(Signal& out, const Tone& tone);
// Renders the tone alone, as long as its gate plus release.
Signal RenderTone(Tone tone);

}  // namespace eng::synth
