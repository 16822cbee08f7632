/*
 * Turns an image into PNG bytes and can save them to disk. Encode filters the rows one at a time
 * into a single buffer, compresses that buffer and wraps header, data and end marker with Chunk.
 * Write runs Encode first and takes an empty result to mean there was no image, so no file is
 * opened in that case.
 */
#include "engine/gfx/PngWriter.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/gfx/Checksum.h"

namespace eng {

namespace {

// Most significant byte first, as PNG requires: 258 is appended as 0, 0, 1, 2.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>((v >> s) & 0xFFu));
}

// The length counts the body alone, while the CRC covers type and body, hence the start taken
// after the length. It is an index because the inserts may reallocate the buffer.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    Put32(out, static_cast<uint32_t>(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Checksum::Crc32(out.data() + start, out.size() - start));
}

// Picks the neighbour (left, up, up-left) closest to a + b - c. With 10, 20 and 12 the estimate is
// 18, so 20 wins. Ties must go in the order a, b, c, because decoders repeat the same choice.
inline uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

}  // namespace

std::vector<uint8_t> PngWriter::Encode(const Image& image, Deflate::Mode mode) {
    if (image.Empty()) return {};
    const int w = image.Width(), h = image.Height();
    const size_t stride = static_cast<size_t>(w) * 4;
    const uint8_t* px = image.Pixels().data();
    std::vector<uint8_t> raw;
    // One extra byte per row holds the filter number.
    raw.reserve((stride + 1) * h);
    std::vector<uint8_t> candidate[5];
    for (auto& c : candidate) c.resize(stride);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = px + stride * y;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        // Negative means no candidate yet; real scores start at 0.
        long best = -1;
        int bestFilter = 0;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the previous pixel; neighbours outside
                // the image count as 0.
                int a = i >= 4 ? row[i - 4] : 0;
                int b = up ? up[i] : 0;
                int c = (up && i >= 4) ? up[i - 4] : 0;
                int predictor = 0;
                switch (f) {
                    case 1: predictor = a; break;
                    case 2: predictor = b; break;
                    case 3: predictor = (a + b) / 2; break;
                    case 4: predictor = Paeth(a, b, c); break;
                    default: break;
                }
                // Wraps modulo 256, which the decoder undoes by adding the predictor: 3 - 5 is
                // stored as 254 and scored as a residual of 2.
                uint8_t v = static_cast<uint8_t>(row[i] - predictor);
                candidate[f][i] = v;
                score += v < 128 ? v : 256 - v;
            }
            // Strictly less, so a tie keeps the lower filter number.
            if (best < 0 || score < best) {
                best = score;
                bestFilter = f;
            }
        }
        raw.push_back(static_cast<uint8_t>(bestFilter));
        raw.insert(raw.end(), candidate[bestFilter].begin(), candidate[bestFilter].end());
    }

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", Deflate::Zlib(raw.data(), raw.size(), mode));
    Chunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const Image& image, const std::string& path) {
    std::vector<uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        Log::Error("PNG not written (empty image): " + path);
        return false;
    }
    // Binary mode, since newline translation would corrupt the data.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("PNG not written (cannot open): " + path);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; its result also
    // catches errors from flushing buffered data.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Log::Error("PNG not written (write failed): " + path);
    return ok;
}

}  // namespace eng
