/*
 * Checks the PNG encoder and its checksums by decoding what the encoder produced and comparing
 * pixels. Decode walks the chunks, joins the compressed bytes, hands them to TinyInflate without
 * the zlib wrapper, and undoes the row filters to rebuild an Image. TestPicture supplies
 * repeatable input with flat and noisy areas, so a lossless round trip must return exactly the
 * same pixels. The remaining tests cover known checksum values, the compression ratio and failed
 * writes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/gfx/Checksum.h"
#include "engine/gfx/PngWriter.h"
#include "engine/gfx/RecipeRandom.h"

namespace {

using eng::Checksum;
using eng::Image;

// A small inflater for the two block kinds our encoder writes (stored and fixed Huffman).
// Returns false on anything else or on malformed data.
class TinyInflate {
public:
    TinyInflate(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // Reads blocks until one carries the final-block bit, appending to out without clearing it.
    // Back references therefore reach into earlier blocks as well as the current one.
    bool Run(std::vector<uint8_t>& out) {
        bool last = false;
        while (!last) {
            last = Bits(1) == 1;
            uint32_t type = Bits(2);
            if (type == 0) {
                // Stored data begins on a byte boundary, so the rest of the header byte is
                // skipped: after the 3 header bits of the first block, bitPos_ goes from 3 to 8. A
                // position already on a boundary stays put.
                bitPos_ = (bitPos_ + 7) & ~size_t{7};
                uint32_t len = Bits(16), nlen = Bits(16);
                // The second length is the bitwise complement of the first. Input that ends before
                // the header gives 0 for both, and 0 ^ 0xFFFF is not 0, so it is rejected here.
                if ((len ^ 0xFFFFu) != nlen) return false;
                for (uint32_t i = 0; i < len; ++i) out.push_back(static_cast<uint8_t>(Bits(8)));
            } else if (type == 1) {
                if (!Fixed(out)) return false;
            } else {
                return false;
            }
            if (bitPos_ > size_ * 8) return false;
        }
        return true;
    }

private:
    // Collects n bits, least significant first, as deflate stores its numbers. At the end of the
    // data it returns 0, dropping bits gathered in that call, and bitPos_ stops advancing.
    uint32_t Bits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++bitPos_) {
            if (bitPos_ / 8 >= size_) return 0;
            v |= static_cast<uint32_t>((data_[bitPos_ / 8] >> (bitPos_ % 8)) & 1u) << i;
        }
        return v;
    }
    uint32_t Reversed(int n) {  // Huffman codes arrive most significant bit first
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | Bits(1);
        return v;
    }
    // Decodes one symbol of the fixed table by lengthening the code from 7 to 8 to 9 bits until it
    // falls in a known range. The letter A (65) is coded as 0x71: its first 7 bits give 0x38,
    // above 0x17, so an eighth bit is read and 0x71 - 0x30 gives 65.
    int FixedSymbol() {
        uint32_t c = Reversed(7);
        if (c <= 0x17) return static_cast<int>(c) + 256;
        c = (c << 1) | Bits(1);
        if (c >= 0x30 && c <= 0xBF) return static_cast<int>(c - 0x30);
        if (c >= 0xC0 && c <= 0xC7) return static_cast<int>(c - 0xC0) + 280;
        c = (c << 1) | Bits(1);
        // Whatever is left has an 8-bit prefix of 0xC8 or more, so the 9-bit code is at least
        // 0x190 and maps to the literals 144 to 255.
        return static_cast<int>(c - 0x190) + 144;
    }
    bool Fixed(std::vector<uint8_t>& out) {
        static const int lbase[29] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int dbase[30] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int dext[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            if (bitPos_ > size_ * 8) return false;
            int sym = FixedSymbol();
            if (sym < 256) { out.push_back(static_cast<uint8_t>(sym)); continue; }
            if (sym == 256) return true;
            int li = sym - 257;
            if (li < 0 || li >= 29) return false;
            // The table gives the shortest length for the symbol and the extra bits are added to
            // it. Symbol 265 has index 8, base 11 and one extra bit, so it means 11 or 12.
            int len = lbase[li] + static_cast<int>(Bits(lext[li]));
            // Distance codes are a fixed 5 bits, most significant first, while the extra bits
            // after them are read least significant first.
            int di = static_cast<int>(Reversed(5));
            if (di >= 30) return false;
            size_t dist = static_cast<size_t>(dbase[di]) + Bits(dext[di]);
            if (dist > out.size()) return false;
            // Copying a byte at a time lets the source overlap the output: with distance 1 and
            // length 258, the last byte is repeated 258 times. A block copy would read bytes not
            // yet written.
            for (int k = 0; k < len; ++k) out.push_back(out[out.size() - dist]);
        }
    }
    // Borrowed, not copied: the compressed buffer must outlive the call to Run.
    const uint8_t* data_;
    size_t size_;
    size_t bitPos_ = 0;
};

uint32_t Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever neighbour is closest to a + b - c, with ties going to a, then b. For 10, 20 and
// 15 the estimate is 15, the distances are 5, 5 and 0, and the result is 15. The tie order must
// match the encoder's or the decoded pixels drift.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
}

// Reads back a PNG our writer made, checking every structural rule on the way.
Image Decode(const std::vector<uint8_t>& png) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), sig, 8), 0);
    size_t pos = 8;
    int w = 0, h = 0;
    std::vector<uint8_t> zlib;
    std::vector<std::string> order;
    // A chunk takes at least 12 bytes: length, type and CRC at 4 bytes each, plus its body.
    while (pos + 12 <= png.size()) {
        uint32_t len = Be32(&png[pos]);
        std::string type(reinterpret_cast<const char*>(&png[pos + 4]), 4);
        EXPECT_LE(pos + 12 + len, png.size());
        uint32_t crc = Be32(&png[pos + 8 + len]);
        // The CRC covers the type and the body but not the length field, hence len + 4 bytes
        // starting at the type.
        EXPECT_EQ(crc, Checksum::Crc32(&png[pos + 4], len + 4)) << type;
        const uint8_t* body = &png[pos + 8];
        if (type == "IHDR") {
            EXPECT_EQ(len, 13u);
            w = static_cast<int>(Be32(body));
            h = static_cast<int>(Be32(body + 4));
            EXPECT_EQ(body[8], 8);   // bit depth
            EXPECT_EQ(body[9], 6);   // RGBA
            EXPECT_EQ(body[12], 0);  // not interlaced
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks, so the bodies are
            // joined before inflating.
            zlib.insert(zlib.end(), body, body + len);
        }
        order.push_back(type);
        pos += 12 + len;
    }
    EXPECT_EQ(pos, png.size());
    EXPECT_EQ(order.front(), "IHDR");
    EXPECT_EQ(order.back(), "IEND");
    EXPECT_GE(zlib.size(), 6u);
    EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0);
    EXPECT_EQ(zlib[0] & 0x0F, 8);  // deflate
    std::vector<uint8_t> raw;
    // The 2-byte zlib header and the 4-byte Adler-32 trailer are not deflate data, so 6 bytes are
    // left out.
    EXPECT_TRUE(TinyInflate(zlib.data() + 2, zlib.size() - 6).Run(raw));
    EXPECT_EQ(Be32(&zlib[zlib.size() - 4]), Checksum::Adler32(raw.data(), raw.size()));
    const size_t stride = static_cast<size_t>(w) * 4;
    EXPECT_EQ(raw.size(), (stride + 1) * h);
    Image img(w, h);
    // EXPECT does not stop the function, so this return keeps the loops below from indexing past a
    // short buffer.
    if (raw.size() != (stride + 1) * h) return img;
    for (int y = 0; y < h; ++y) {
        uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* row = img.Pixels().data() + stride * y;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours are taken 4 bytes back because a pixel has 4 channels. Those outside the
            // image count as 0.
            int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int pred = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? Paeth(a, b, c) : 0;
            EXPECT_LE(filter, 4);
            // The sum wraps modulo 256, as PNG filtering requires: 10 + 250 is stored as 4.
            row[i] = static_cast<uint8_t>(in[i] + pred);
        }
    }
    return img;
}

// The fixed seed gives the same picture on every run. Blue is flat on the left and noisy on the
// right, and alpha is opaque only in the top third, so both repeated and irregular bytes reach the
// encoder.
Image TestPicture(int w, int h) {
    Image img(w, h);
    eng::RecipeRandom rnd(9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t n = static_cast<uint8_t>(rnd.Next() & 0x0F);
            img.Set(x, y, {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x < w / 2 ? 40 : n),
                           static_cast<uint8_t>(y < h / 3 ? 255 : (x * y) & 0xFF)});
        }
    return img;
}

TEST(Checksum, KnownVectors) {
    const char* digits = "123456789";
    EXPECT_EQ(Checksum::Crc32(reinterpret_cast<const uint8_t*>(digits), 9), 0xCBF43926u);
    // Passing the CRC of the first 4 digits as the starting value must give the same result as one
    // pass over all 9.
    EXPECT_EQ(Checksum::Crc32(reinterpret_cast<const uint8_t*>(digits + 4), 5,
                              Checksum::Crc32(reinterpret_cast<const uint8_t*>(digits), 4)),
              0xCBF43926u);
    const char* wiki = "Wikipedia";
    EXPECT_EQ(Checksum::Adler32(reinterpret_cast<const uint8_t*>(wiki), 9), 0x11E60398u);
    std::vector<uint8_t> ff(100000, 0xFF);  // long enough to need the running modulo
    EXPECT_EQ(Checksum::Adler32(ff.data(), ff.size()),
              Checksum::Adler32(ff.data() + 50000, 50000, Checksum::Adler32(ff.data(), 50000)));
}

TEST(PngWriter, RoundTripsThroughBothBlockKinds) {
    for (auto mode : {eng::Deflate::Mode::Stored, eng::Deflate::Mode::FixedHuffman}) {
        // The largest case has 120 rows of 1201 bytes, 144120 in total. A stored block holds at
        // most 65535, so this size needs more than one.
        for (auto size : {std::pair{1, 1}, std::pair{37, 23}, std::pair{300, 120}}) {
            Image src = TestPicture(size.first, size.second);
            Image back = Decode(eng::PngWriter::Encode(src, mode));
            ASSERT_EQ(back.Width(), src.Width());
            ASSERT_EQ(back.Height(), src.Height());
            EXPECT_EQ(back.Pixels(), src.Pixels()) << size.first << "x" << size.second;
        }
    }
}

TEST(PngWriter, CompressesFlatArtAndLongRepeats) {
    Image flat(400, 300);  // rows of 1600 bytes: matches at the maximum length and far distances
    flat.Clear(eng::Color{0.1f, 0.2f, 0.3f, 1});
    auto packed = eng::PngWriter::Encode(flat);
    auto stored = eng::PngWriter::Encode(flat, eng::Deflate::Mode::Stored);
    // The filtered data is 300 rows of 1601 bytes, so the stored file exceeds 480300 bytes and the
    // packed one must stay under roughly a fiftieth of that.
    EXPECT_LT(packed.size() * 50, stored.size());
    EXPECT_EQ(Decode(packed).Pixels(), flat.Pixels());
}

TEST(PngWriter, EmptyImagesAndUnwritablePathsFailCleanly) {
    EXPECT_TRUE(eng::PngWriter::Encode(Image()).empty());
    eng::LogCapture log;
    EXPECT_FALSE(eng::PngWriter::Write(Image(), "/tmp/never.png"));
    EXPECT_FALSE(eng::PngWriter::Write(Image(2, 2), "/nonexistent-dir/x/y.png"));
    EXPECT_TRUE(log.Contains("PNG not written"));
}

}  // namespace
