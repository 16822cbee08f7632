/*
 * Turns a running phase into one sample per call: Next reads the waveform at the current phase,
 * smooths the jumps of saw and square with PolyBlep, then advances the phase by hz over the sample
 * rate.
 */
#include "engine/audio/synth/Oscillator.h"

#include <cmath>

#include "engine/audio/synth/Signal.h"

namespace eng::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// Residual that rounds off a unit step at phase 0, spread over one sample either side.
double PolyBlep(double t, double dt) {
    // At t = 0 the result is -1, so a saw's -1 there becomes 0, halfway through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double p) { return p - std::floor(p); }

}  // namespace

Oscillator::Oscillator(Waveform wave, float pulseWidth, uint32_t seed, double startPhase)
    : wave_(wave), pulseWidth_(0.5f), phase_(Wrap(startPhase)), noise_(seed) {
    SetPulseWidth(pulseWidth);
    held_ = noise_.Next();
}

void Oscillator::SetPulseWidth(float width) {
    pulseWidth_ = width < 0.05f ? 0.05f : (width > 0.95f ? 0.95f : width);
}

float Oscillator::Next(double hz, double phaseOffset) {
    const double rate = Signal::kRate;
    double dt = std::fabs(hz) / rate;
    if (dt > 0.5) dt = 0.5;
    // The offset moves just this reading; phase_ itself advances without it, so modulation does
    // not accumulate.
    double p = phaseOffset == 0.0 ? phase_ : Wrap(phase_ + phaseOffset);
    double v = 0.0;
    switch (wave_) {
        case Waveform::Sine:
            v = std::sin(kTwoPi * p);
            break;
        case Waveform::Saw:
            v = 2.0 * p - 1.0;
            if (dt > 0.0) v -= PolyBlep(p, dt);
            break;
        case Waveform::Square: {
            double w = pulseWidth_;
            v = p < w ? 1.0 : -1.0;
            if (dt > 0.0) {
                v += PolyBlep(p, dt);
                // The falling edge sits at p = w, where the wrapped argument is 0 and PolyBlep is
                // centred.
                v -= PolyBlep(Wrap(p + 1.0 - w), dt);
            }
            // For w = 0.25 the levels 1 and -1 become 1.5 and -0.5, which average to zero over a
            // cycle.
            v -= 2.0 * w - 1.0;   // keep a narrow pulse centred on zero
            break;
        }
        case Waveform::Triangle:
            // Starts at zero and rises, like the sine, so a note begins without a step.
            v = 1.0 - 4.0 * std::fabs(Wrap(p + 0.25) - 0.5);
            break;
        case Waveform::Noise:
            if (dt >= 0.5 || dt == 0.0) {
                v = noise_.Next();
            } else {
                // A new value is drawn as the phase wraps: 4410 Hz gives dt = 0.1, so a value
                // lasts about ten samples.
                if (phase_ + dt >= 1.0) held_ = noise_.Next();
                v = held_;
            }
            break;
    }
    phase_ = Wrap(phase_ + dt);
    return static_cast<float>(v);
}

}  // namespace eng::synth
