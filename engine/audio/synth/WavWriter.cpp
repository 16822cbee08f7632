/*
 * Builds a complete WAV image in memory, then writes it to disk in one call. Encode appends the
 * header fields in the fixed order the format demands, and the byte helpers shift values out low
 * byte first, so the result does not depend on the machine's byte order.
 */
#include "engine/audio/synth/WavWriter.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace eng::synth {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Reads exactly four characters, so tag must have at least that many.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavWriter::Encode(const PcmBuffer& pcm) {
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<uint32_t>(pcm.sampleRate);
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: three samples make 6 data bytes, a
    // value of 42 here and a file of 50 bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);         // size of the format chunk
    Put16(out, 1);          // integer PCM
    Put16(out, 1);          // mono
    Put32(out, rate);
    Put32(out, rate * 2);   // bytes per second
    Put16(out, 2);          // bytes per sample frame
    Put16(out, 16);         // bits per sample
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : pcm.samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool WavWriter::Write(const std::string& path, const PcmBuffer& pcm) {
    std::vector<uint8_t> bytes = Encode(pcm);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("WAV: cannot open " + path + " for writing");
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write; its
    // result counts because buffered bytes may fail only when flushed.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Log::Error("WAV: writing " + path + " failed");
    return ok;
}

}  // namespace eng::synth
