#pragma once
// RIFF WAVE files of 16-bit mono PCM: the SDL mixer loads these from memory, and the sound tool writes
// them to disk for listening.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/PcmBuffer.h"

namespace eng::synth {

class WavWriter {
public:
    static constexpr size_t kHeaderBytes = 44;   // RIFF, fmt and data chunk headers
    // The complete file image: 44-byte header, then the samples little-endian.
    static std::vector<uint8_t> Encode(const PcmBuffer& pcm);
    // Writes the file; false (and a log line) when it cannot be written.
    static bool Write(const std::string& path, const PcmBuffer& pcm);
};

}  // namespace eng::synth
