#pragma once
// Effects that run over a whole signal in place. Sweeps are timed over the signal's length unless they
// carry their own time.
#include <cstddef>
#include <cstdint>

#include "engine/audio/synth/Adsr.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sweep.h"

namespace eng::synth::fx {

void LowPass(Signal& s, Sweep cutoffHz, float q = 0.707f);     // 12 dB per octave
void HighPass(Signal& s, Sweep cutoffHz, float q = 0.707f);    // 12 dB per octave
void BandPass(Signal& s, Sweep centreHz, float q = 1.0f);      // unity gain at the centre
void OnePoleLowPass(Signal& s, float cutoffHz);                // 6 dB per octave
void OnePoleHighPass(Signal& s, float cutoffHz);               // 6 dB per octave
// Fewer amplitude levels and a held sample rate: the crunchy 8-bit colour.
void BitCrush(Signal& s, int bits, int holdSamples);
void Echo(Signal& s, double seconds, float feedback, float mix);
void ApplyChorus(Signal& s, float rateHz, float baseMs, float depthMs, float mix);
// Soft clipping (tanh) that keeps full scale at full scale; drive above 1 adds distortion.
void Saturate(Signal& s, float drive);
// Multiplies by an envelope whose note starts at sample at (silence before it).
void ApplyEnvelope(Signal& s, const Adsr& env, double gate, size_t at = 0);
// Amplitude wobble: depth 0..1 at rateHz.
void Tremolo(Signal& s, float rateHz, float depth);
// Mixes white noise into s from the given stream.
void AddNoise(Signal& s, uint32_t seed, float gain);

// Turns a signal rendered longer than the loop into a loop that wraps without a click: the part past
// loopSamples is cross-faded into the start, then cut. equalPower suits uncorrelated sound (noise);
// a linear fade suits content that already repeats with the loop (tones with whole cycles).
void MakeSeamlessLoop(Signal& s, size_t loopSamples, bool equalPower);
// Adds everything past loopSamples back onto the start and cuts: the tails of notes near the loop's
// end ring on into its beginning, as they would when the loop repeats.
void FoldTail(Signal& s, size_t loopSamples);

}  // namespace eng::synth::fx
