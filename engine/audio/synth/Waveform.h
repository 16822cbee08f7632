#pragma once
// The oscillator shapes every synthesised sound is built from.

namespace eng::synth {

enum class Waveform {
    Sine,
    Square,    // pulse; the width is set on the oscillator
    Saw,
    Triangle,
    Noise,     // white at full rate; a lower frequency holds each value longer (8-bit style noise)
};

}  // namespace eng::synth
