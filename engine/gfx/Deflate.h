#pragma once
// Our own zlib compressor for PNG files: greedy LZ77 matching (hash chains over a 32 KiB window)
// coded with the fixed Huffman tables of deflate, or stored blocks when asked. No dynamic tables:
// simpler, and within a few percent on the flat-coloured art this game writes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Deflate {
public:
    // How the data is coded.
    enum class Mode {
        Stored,      // uncompressed blocks: trivially decodable, for tests and debugging
        FixedHuffman // LZ77 + fixed codes: the normal choice
    };
    // A complete zlib stream (header, deflate data, Adler-32) of the input.
    static std::vector<uint8_t> Zlib(const uint8_t* data, size_t size, Mode mode = Mode::FixedHuffman);
};

}  // namespace eng
