#pragma once
// Writes an Image as an 8-bit RGBA PNG with our own encoder, so headless screenshots and sprite
// galleries need no image library. Each row gets the filter (none, sub, up, average, Paeth) with the
// smallest sum of absolute residuals, then the rows go through one zlib stream in one IDAT chunk.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/Deflate.h"
#include "engine/gfx/Image.h"

namespace eng {

class PngWriter {
public:
    // The complete PNG file in memory; an empty image gives an empty vector (PNG has no 0-pixel images).
    static std::vector<uint8_t> Encode(const Image& image, Deflate::Mode mode = Deflate::Mode::FixedHuffman);
    // Encodes and writes the file; false (and an error line in the log) if it cannot be written.
    static bool Write(const Image& image, const std::string& path);
};

}  // namespace eng
