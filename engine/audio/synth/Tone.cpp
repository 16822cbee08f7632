/*
 * Renders a tone by summing its detuned oscillators sample by sample, then filtering the sum,
 * scaling it by the envelope and adding it to the output. Pitch, FM index and cutoff sweeps are
 * timed over the gate, so they hold their end values during the release.
 */
#include "engine/audio/synth/Tone.h"

#include <cmath>
#include <vector>

#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/SvFilter.h"

namespace eng::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586476925;
constexpr size_t kControlBlock = 16;   // samples between filter coefficient updates
}  // namespace

void AddTone(Signal& out, const Tone& tone) {
    const double gate = tone.length;
    const size_t start = Signal::SamplesFor(tone.start);
    // This return also keeps out.size() - start below from wrapping around.
    if (start >= out.size()) return;
    size_t count = Signal::SamplesFor(tone.amp.Length(gate));
    if (count > out.size() - start) count = out.size() - start;

    const int voices = tone.unison < 1 ? 1 : tone.unison;
    std::vector<Oscillator> oscillators;
    std::vector<double> ratios;
    for (int v = 0; v < voices; ++v) {
        // Three voices with detuneCents 10 get -10, 0 and +10 cents; a single voice is handled
        // apart to avoid dividing by zero.
        double cents = voices > 1 ? tone.detuneCents * (2.0 * v / (voices - 1) - 1.0) : 0.0;
        ratios.push_back(std::pow(2.0, cents / 1200.0));
        // Spread start phases so detuned copies do not all begin on the same edge.
        oscillators.emplace_back(tone.wave, tone.pulseWidth, tone.seed + 7919u * static_cast<uint32_t>(v),
                                 voices > 1 ? 0.37 * v : 0.0);
    }
    Oscillator modulator(Waveform::Sine);
    const bool fm = tone.fmRatio > 0.0f;
    const bool filtered = tone.lowPass.from > 0.0f || tone.lowPass.to > 0.0f;
    SvFilter filter(filtered ? tone.lowPass.At(0.0, gate) : 1000.0f, tone.resonance);
    // Dividing by the square root keeps the loudness of copies with differing phases roughly
    // level: four voices each get half the gain.
    const float voiceGain = tone.gain / std::sqrt(static_cast<float>(voices));

    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / Signal::kRate;
        double hz = tone.pitch.At(t, gate);
        if (tone.vibratoSemitones != 0.0f)
            hz *= std::pow(2.0, tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoHz * t) / 12.0);
        double phaseOffset = 0.0;
        // The modulator advances once per sample and is shared by all voices; dividing by two pi
        // turns the index from radians into cycles.
        if (fm) phaseOffset = tone.fmIndex.At(t, gate) * modulator.Next(hz * tone.fmRatio) / kTwoPi;
        float sum = 0.0f;
        for (int v = 0; v < voices; ++v) sum += oscillators[v].Next(hz * ratios[v], phaseOffset);
        if (filtered) {
            if (i % kControlBlock == 0) filter.Set(tone.lowPass.At(t, gate), tone.resonance);
            sum = filter.LowPass(sum);
        }
        out[start + i] += sum * voiceGain * tone.amp.At(t, gate);
    }
}

Signal RenderTone(Tone tone) {
    // The signal is only as long as the envelope, so a later start would cut the end off; tone is
    // a copy, so the caller's start is untouched.
    tone.start = 0.0;
    Signal s(tone.amp.Length(tone.length));
    AddTone(s, tone);
    return s;
}

}  // namespace eng::synth
