/*
 * Turns a byte buffer into a zlib stream held in one growing vector. Zlib writes the two header
 * bytes, hands the vector to Stored or Compressed, then appends the checksum. Compressed looks for
 * repeats through hash chains and passes literals and matches to FixedSymbol and FixedMatch, which
 * share one BitWriter. The writer holds back up to seven bits between calls, so it has to be
 * flushed before whole bytes are appended again.
 */
#include "engine/gfx/Deflate.h"

#include <algorithm>

#include "engine/gfx/Checksum.h"

namespace eng {

namespace {

// Writes bits least significant first, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    // The value must have no bits set at or above count, since they would be ORed into the bits
    // that follow. Fewer than 8 bits are pending on entry, so the 64-bit accumulator has ample
    // room.
    void Bits(uint32_t value, int count) {
        acc_ |= static_cast<uint64_t>(value) << fill_;
        fill_ += count;
        while (fill_ >= 8) {
            out_.push_back(static_cast<uint8_t>(acc_ & 0xFFu));
            acc_ >>= 8;
            fill_ -= 8;
        }
    }
    // Huffman codes are defined most significant bit first.
    void Code(uint32_t code, int length) {
        uint32_t r = 0;
        // Reverses the code because Bits sends the lowest bit first: the 7-bit code 0000001 goes
        // out as 1000000.
        for (int i = 0; i < length; ++i) r |= ((code >> i) & 1u) << (length - 1 - i);
        Bits(r, length);
    }
    // Pads the last partial byte with zero bits, so the checksum after it starts on a byte
    // boundary.
    void Flush() {
        if (fill_ > 0) out_.push_back(static_cast<uint8_t>(acc_ & 0xFFu));
        acc_ = 0;
        fill_ = 0;
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int fill_ = 0;
};

// Entry i belongs to length symbol 257 + i and holds the shortest length it covers; the extra bits
// carry the offset from there. Length 20 uses entry 12 (base 19): symbol 269, then offset 1 in 2
// bits.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The four ranges have different code lengths, and each branch adds the symbol's offset to the
// first code of its range. Literal 65 becomes 0x71 in 8 bits.
void FixedSymbol(BitWriter& w, int sym) {
    if (sym < 144) w.Code(0x30u + static_cast<uint32_t>(sym), 8);
    else if (sym < 256) w.Code(0x190u + static_cast<uint32_t>(sym - 144), 9);
    else if (sym < 280) w.Code(static_cast<uint32_t>(sym - 256), 7);
    else w.Code(0xC0u + static_cast<uint32_t>(sym - 280), 8);
}

void FixedMatch(BitWriter& w, int length, int distance) {
    // Searching from the top gives length 258 its own last entry, without extra bits, instead of
    // entry 27.
    int li = 28;
    while (kLengthBase[li] > length) --li;
    FixedSymbol(w, 257 + li);
    if (kLengthExtra[li] > 0) w.Bits(static_cast<uint32_t>(length - kLengthBase[li]), kLengthExtra[li]);
    int di = 29;
    while (kDistBase[di] > distance) --di;
    w.Code(static_cast<uint32_t>(di), 5);
    if (kDistExtra[di] > 0) w.Bits(static_cast<uint32_t>(distance - kDistBase[di]), kDistExtra[di]);
}

void Stored(std::vector<uint8_t>& out, const uint8_t* data, size_t size) {
    size_t pos = 0;
    // The body runs once even for empty input, because the stream still needs a final block.
    do {
        // The length field has 16 bits, so 70000 bytes become blocks of 65535 and 4465.
        size_t n = std::min<size_t>(65535, size - pos);
        bool last = pos + n == size;
        out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00, then byte-aligned
        out.push_back(static_cast<uint8_t>(n & 0xFF));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(~n & 0xFF));
        out.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
        out.insert(out.end(), data + pos, data + pos + n);
        pos += n;
    } while (pos < size);
}

void Compressed(std::vector<uint8_t>& out, const uint8_t* data, size_t size) {
    constexpr int kWindow = 32768, kMinMatch = 3, kMaxMatch = 258, kMaxChain = 64;
    constexpr int kHashBits = 15;
    // head holds the newest position for each hash, and prev links a position to the one before it
    // with the same hash. prev is indexed by position modulo the window, so old links get
    // overwritten.
    std::vector<int> head(1u << kHashBits, -1), prev(kWindow, -1);
    auto hash = [&](size_t i) {
        uint32_t v = static_cast<uint32_t>(data[i]) | (static_cast<uint32_t>(data[i + 1]) << 8) |
                     (static_cast<uint32_t>(data[i + 2]) << 16);
        return (v * 2654435761u) >> (32 - kHashBits);
    };
    auto insert = [&](size_t i) {
        // The hash reads three bytes, so the last two positions are never entered.
        if (i + kMinMatch > size) return;
        uint32_t h = hash(i);
        prev[i & (kWindow - 1)] = head[h];
        head[h] = static_cast<int>(i);
    };
    BitWriter w(out);
    w.Bits(1, 1);  // BFINAL
    w.Bits(1, 2);  // BTYPE 01: fixed Huffman
    size_t i = 0;
    while (i < size) {
        int bestLen = 0, bestDist = 0;
        if (i + kMinMatch <= size) {
            // Different bytes can share a hash, so a candidate is only a hint until its bytes are
            // compared below.
            int cand = head[hash(i)];
            int chain = kMaxChain;
            int maxLen = static_cast<int>(std::min<size_t>(kMaxMatch, size - i));
            while (cand >= 0 && chain-- > 0) {
                int dist = static_cast<int>(i) - cand;
                // Positions get older along the chain, so once one is too far away the rest are
                // too.
                if (dist > kWindow - 1 || dist <= 0) break;
                // A longer match must also agree at offset bestLen, so this one test rejects most
                // useless candidates. bestLen is below maxLen here, which keeps the read inside
                // the input.
                if (data[cand + bestLen] == data[i + bestLen]) {
                    // The match may run past i into the bytes it is producing: "aaaa" becomes one
                    // literal and a match of length 3 at distance 1.
                    int len = 0;
                    while (len < maxLen && data[cand + len] == data[i + len]) ++len;
                    if (len > bestLen) {
                        bestLen = len;
                        bestDist = dist;
                        if (len == maxLen) break;
                    }
                }
                int p = prev[static_cast<size_t>(cand) & (kWindow - 1)];
                if (p >= cand) break;  // the slot was reused by a newer position
                cand = p;
            }
        }
        if (bestLen >= kMinMatch) {
            FixedMatch(w, bestLen, bestDist);
            // Positions inside the match are entered too, so later matches can start in the middle
            // of it.
            for (int k = 0; k < bestLen; ++k) insert(i + static_cast<size_t>(k));
            i += static_cast<size_t>(bestLen);
        } else {
            FixedSymbol(w, data[i]);
            insert(i);
            ++i;
        }
    }
    FixedSymbol(w, 256);  // end of block
    w.Flush();
}

}  // namespace

std::vector<uint8_t> Deflate::Zlib(const uint8_t* data, size_t size, Mode mode) {
    std::vector<uint8_t> out;
    out.reserve(size / 3 + 64);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);  // no dictionary; (0x78 * 256 + 0x01) % 31 == 0
    if (mode == Mode::Stored) Stored(out, data, size);
    else Compressed(out, data, size);
    // The checksum covers the uncompressed input and is stored most significant byte first.
    uint32_t adler = Checksum::Adler32(data, size);
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>((adler >> s) & 0xFFu));
    return out;
}

}  // namespace eng
