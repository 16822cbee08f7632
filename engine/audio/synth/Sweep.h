#pragma once
// A value that moves from one level to another over time: pitches in Hz, filter cutoffs, FM indices.
// Exponential sweeps sound even to the ear for pitch and cutoff; they need both ends above zero.
#include <cmath>

namespace eng::synth {

// How a sweep moves between its ends.
enum class Curve { Linear, Exponential };

struct Sweep {
    float from = 0.0f;    // value at the start
    float to = 0.0f;      // value once the sweep's time has passed
    Curve curve = Curve::Exponential;
    float time = -1.0f;   // seconds the move takes; negative = over the whole sound it shapes

    // A constant, a linear move and an exponential move.
    static Sweep Hold(float v) { return {v, v, Curve::Linear, -1.0f}; }
    static Sweep Lin(float a, float b, float seconds = -1.0f) { return {a, b, Curve::Linear, seconds}; }
    static Sweep Exp(float a, float b, float seconds = -1.0f) { return {a, b, Curve::Exponential, seconds}; }

    // Value t seconds in, for a sound lasting total seconds (used when time is negative).
    float At(double t, double total) const {
        double span = time >= 0.0f ? time : total;
        double x = span > 0.0 ? t / span : 1.0;
        x = x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
        if (curve == Curve::Exponential && from > 0.0f && to > 0.0f)
            return static_cast<float>(from * std::pow(static_cast<double>(to) / from, x));
        return static_cast<float>(from + (to - from) * x);
    }
};

}  // namespace eng::synth
