#pragma once
// Building blocks the game's sound recipes share: noise bursts, explosions, dings, arpeggios and
// seamless loops, on top of the engine synthesiser.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/synth/Adsr.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sweep.h"
#include "engine/audio/synth/Tone.h"

namespace orbitwing::soundkit {

// White noise shaped by env over a gate of length seconds (the release follows).
eng::synth::Signal NoiseBurst(double length, eng::synth::Adsr env, uint32_t seed);
// Mixes part into s starting at the given second.
void MixAt(eng::synth::Signal& s, const eng::synth::Signal& part, double startSeconds, float gain);
// Low-passed noise whose cutoff falls from brightHz, over a sine thump falling from thumpHz.
void AddExplosion(eng::synth::Signal& s, double start, double length, float brightHz, float thumpHz, uint32_t seed,
                  float gain);
// A struck ding: a sine and an upper partial at partialRatio, decaying over decay seconds.
void AddDing(eng::synth::Signal& s, double start, float hz, float partialRatio, double decay, float gain);
// The notes one after another, each a copy of base at that MIDI pitch.
void AddArpeggio(eng::synth::Signal& s, eng::synth::Tone base, const std::vector<int>& midis, double start,
                 double spacing);
// Fills length + fade seconds, then cross-fades the extra into the start: a loop of length seconds.
eng::synth::Signal SeamlessLoop(double length, double fade, bool equalPower,
                                const std::function<void(eng::synth::Signal&)>& fill);

}  // namespace orbitwing::soundkit
