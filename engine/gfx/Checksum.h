#pragma once
// The two checksums a PNG file carries: CRC-32 on every chunk and Adler-32 on the zlib stream.
#include <cstddef>
#include <cstdint>

namespace eng {

class Checksum {
public:
    // CRC-32 (polynomial 0xEDB88320, as in PNG and zip); pass the previous value to continue a running sum.
    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t previous = 0);
    // Adler-32 as in zlib; starts from 1, pass the previous value to continue.
    static uint32_t Adler32(const uint8_t* data, size_t size, uint32_t previous = 1);
};

}  // namespace eng
