#pragma once
// Measurements the synthesiser tests listen with: level, pitch by zero crossings, energy at one
// frequency (Goertzel), and the size of the jump where a loop wraps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/synth/Signal.h"

namespace probe {

// Rising zero crossings per second over [first, first + count).
inline double CrossingsHz(const std::vector<float>& s, size_t first, size_t count) {
    int crossings = 0;
    for (size_t i = first + 1; i < first + count && i < s.size(); ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
    return crossings * static_cast<double>(eng::synth::Signal::kRate) / static_cast<double>(count);
}

// Power of one frequency over a window, normalised by the window length.
template <typename T>
double PowerAt(const std::vector<T>& s, size_t first, size_t count, double hz) {
    const double w = 2.0 * 3.14159265358979323846 * hz / eng::synth::Signal::kRate;
    const double coeff = 2.0 * std::cos(w);
    double q1 = 0.0, q2 = 0.0;
    for (size_t i = first; i < first + count && i < s.size(); ++i) {
        double q0 = coeff * q1 - q2 + static_cast<double>(s[i]);
        q2 = q1;
        q1 = q0;
    }
    double power = q1 * q1 + q2 * q2 - coeff * q1 * q2;
    return power / (static_cast<double>(count) * static_cast<double>(count));
}

inline double Rms(const std::vector<float>& s, size_t first, size_t count) {
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = first; i < first + count && i < s.size(); ++i, ++n) sum += static_cast<double>(s[i]) * s[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

// The jump from the last sample back to the first, and the 99th percentile of the jumps inside.
struct Wrap {
    int jump;
    int p99;
};
inline Wrap WrapOf(const std::vector<int16_t>& s) {
    std::vector<int> steps;
    steps.reserve(s.size());
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    return {std::abs(s.front() - s.back()), steps.empty() ? 0 : steps[steps.size() * 99 / 100]};
}

}  // namespace probe
