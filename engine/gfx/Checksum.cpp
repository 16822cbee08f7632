/*
 * Computes both checksums in one forward pass, the CRC through a 256-entry table built on first
 * use. Each takes its own earlier result, so pieces fed in order give the same value as one call
 * over the whole.
 */
#include "engine/gfx/Checksum.h"

#include <array>

namespace eng {

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

}  // namespace

uint32_t Checksum::Crc32(const uint8_t* data, size_t size, uint32_t previous) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    // Undoes the inversion applied on return, which is what lets a finished value be continued; a
    // previous value of 0 starts from all ones.
    uint32_t c = previous ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Checksum::Adler32(const uint8_t* data, size_t size, uint32_t previous) {
    constexpr uint32_t kMod = 65521;
    uint32_t a = previous & 0xFFFFu, b = previous >> 16;
    while (size > 0) {
        // 5552 is the longest run whose sums cannot overflow 32 bits before the modulo.
        size_t n = size < 5552 ? size : 5552;
        size -= n;
        for (size_t i = 0; i < n; ++i) {
            a += data[i];
            b += a;
        }
        data += n;
        a %= kMod;
        b %= kMod;
    }
    return (b << 16) | a;
}

}  // namespace eng
