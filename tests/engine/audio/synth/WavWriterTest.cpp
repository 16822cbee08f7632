/*
 * Checks the WAV encoder byte by byte and then the function that puts the same bytes on disk.
 * Small helpers read little-endian numbers and four-letter chunk tags out of the encoded vector at
 * fixed offsets. Encode works purely in memory, which lets the file test compare what it reads
 * back with a fresh encoding.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/synth/WavWriter.h"
#include "engine/base/Log.h"

using eng::synth::PcmBuffer;
using eng::synth::WavWriter;

namespace {

// Builds the value from single bytes, so the result does not depend on the host's byte order. The
// top byte is widened to unsigned first, because shifting it as an int could reach the sign bit.
// The caller must make sure four bytes exist at the offset.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

}  // namespace

TEST(WavWriter, HeaderDescribes16BitMonoPcm) {
    PcmBuffer pcm{44100, {0, 1, -1, 32767, -32768}};
    std::vector<uint8_t> b = WavWriter::Encode(pcm);
    // Five samples of two bytes follow a 44-byte header. This is an ASSERT because the reads below
    // are not bounds-checked.
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 54 - 8 = 46.
    EXPECT_EQ(U32(b, 4), 36u + 10u);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1u);        // PCM
    EXPECT_EQ(U16(b, 22), 1u);        // mono
    EXPECT_EQ(U32(b, 24), 44100u);
    EXPECT_EQ(U32(b, 28), 88200u);    // bytes per second
    EXPECT_EQ(U16(b, 32), 2u);        // block align
    EXPECT_EQ(U16(b, 34), 16u);       // bits
    EXPECT_EQ(Tag(b, 36), "data");
    EXPECT_EQ(U32(b, 40), 10u);
    // Samples little-endian, two's complement.
    EXPECT_EQ(U16(b, 44 + 2), 1u);
    // Sample i starts at 44 + 2 * i, so this is the third one, -1.
    EXPECT_EQ(U16(b, 44 + 4), 0xFFFFu);
    EXPECT_EQ(U16(b, 44 + 6), 0x7FFFu);
    EXPECT_EQ(U16(b, 44 + 8), 0x8000u);
}

// With no samples both size fields still have to agree: 36 for the RIFF chunk and 0 for the data.
TEST(WavWriter, EmptyBufferIsAValidFile) {
    std::vector<uint8_t> b = WavWriter::Encode(PcmBuffer{22050, {}});
    ASSERT_EQ(b.size(), 44u);
    EXPECT_EQ(U32(b, 4), 36u);
    EXPECT_EQ(U32(b, 24), 22050u);
    EXPECT_EQ(U32(b, 40), 0u);
}

TEST(WavWriter, WritesTheEncodedBytesAndReportsFailure) {
    PcmBuffer pcm{44100, {100, -200, 300}};
    const std::string path = ::testing::TempDir() + "orbitwing_wav_test.wav";
    ASSERT_TRUE(WavWriter::Write(path, pcm));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, WavWriter::Encode(pcm));
    std::remove(path.c_str());

    // The capture has to exist before the failing write, or the message naming the path would not
    // be collected.
    eng::LogCapture log;
    EXPECT_FALSE(WavWriter::Write("/nonexistent-dir/x.wav", pcm));
    EXPECT_TRUE(log.Contains("/nonexistent-dir/x.wav"));
}
