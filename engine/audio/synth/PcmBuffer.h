#pragma once
// Rendered sound: mono signed 16-bit samples, ready for the mixer or a WAV file.
#include <cstdint>
#include <vector>

namespace eng::synth {

struct PcmBuffer {
    int sampleRate = 44100;           // samples per second
    std::vector<int16_t> samples;     // mono, full scale = 32767
    // Playing time of the buffer.
    double LengthSeconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

}  // namespace eng::synth
