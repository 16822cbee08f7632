/*
 * Blurs images in floating point and builds glows from the result. BoxBlur multiplies colour by
 * alpha, runs BlurBuffer over four channels and divides the alpha out again; Glow blurs alpha
 * alone and paints it in the tint. BlurBuffer splits each pass into rows and then columns, both
 * done by BoxLine with a running sum, so the cost per pixel does not grow with the radius.
 */
#include "engine/gfx/ImageFilters.h"

#include <algorithm>
#include <vector>

#include "engine/gfx/PixelBlend.h"

namespace eng {

namespace {

// One box pass along lines of `count` values spaced by `stride`, `channels` interleaved floats per value.
void BoxLine(const float* src, float* dst, int count, int stride, int channels, int radius, bool wrap) {
    // The divisor is the full window width even at a border, where samples outside count as zero;
    // this is what fades the edges when wrap is off.
    const float inv = 1.0f / static_cast<float>(2 * radius + 1);
    for (int ch = 0; ch < channels; ++ch) {
        auto at = [&](int i) -> float {
            if (i < 0 || i >= count) {
                if (!wrap) return 0.0f;
                // The second modulo handles negative indices and a radius larger than the line:
                // with count 5, index -7 gives -2, then 3.
                i = ((i % count) + count) % count;
            }
            return src[static_cast<size_t>(i) * stride + ch];
        };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < count; ++i) {
            dst[static_cast<size_t>(i) * stride + ch] = sum * inv;
            // Slides the window one step: with radius 1 at i = 2, sample 4 enters and sample 1
            // leaves. Since src is read again behind i, dst must be a different buffer.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

// Blurs a float buffer of width x height x channels in place.
void BlurBuffer(std::vector<float>& buf, int width, int height, int channels, int radius, int passes, BlurEdge edge) {
    if (radius <= 0 || width == 0 || height == 0) return;
    std::vector<float> tmp(buf.size());
    const bool wrapY = edge == BlurEdge::WrapY;
    for (int pass = 0; pass < passes; ++pass) {
        // Rows go from buf to tmp and columns back into buf, so each pass ends with its result in
        // buf. Rows never wrap, whichever edge mode is chosen.
        for (int y = 0; y < height; ++y) {
            size_t off = static_cast<size_t>(y) * width * channels;
            BoxLine(buf.data() + off, tmp.data() + off, width, channels, channels, radius, false);
        }
        for (int x = 0; x < width; ++x) {
            size_t off = static_cast<size_t>(x) * channels;
            BoxLine(tmp.data() + off, buf.data() + off, height, width * channels, channels, radius, wrapY);
        }
    }
}

}  // namespace

void ImageFilters::BoxBlur(Image& image, int radius, int passes, BlurEdge edge) {
    if (radius <= 0 || image.Empty()) return;
    const int w = image.Width(), h = image.Height();
    auto& px = image.Pixels();
    std::vector<float> buf(px.size());
    const float k = 1.0f / 255.0f;
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = px[i + 3] * k;
        buf[i] = px[i] * k * a;
        buf[i + 1] = px[i + 1] * k * a;
        buf[i + 2] = px[i + 2] * k * a;
        buf[i + 3] = a;
    }
    BlurBuffer(buf, w, h, 4, radius, passes, edge);
    for (size_t i = 0; i < px.size(); i += 4) {
        float a = buf[i + 3];
        // This is half of one 8-bit step. Clearing such pixels also keeps the division below away
        // from zero alpha.
        if (a <= 1.0f / 510.0f) {
            px[i] = px[i + 1] = px[i + 2] = px[i + 3] = 0;
            continue;
        }
        float ia = 1.0f / a;
        px[i] = PixelBlend::ToByte(buf[i] * ia);
        px[i + 1] = PixelBlend::ToByte(buf[i + 1] * ia);
        px[i + 2] = PixelBlend::ToByte(buf[i + 2] * ia);
        px[i + 3] = PixelBlend::ToByte(a);
    }
}

Image ImageFilters::Glow(const Image& source, int radius, Color tint, float strength) {
    const int w = source.Width(), h = source.Height();
    Image out(w, h);
    if (out.Empty()) return out;
    const auto& src = source.Pixels();
    std::vector<float> alpha(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = src[i * 4 + 3] * (1.0f / 255.0f);
    // With a radius of 0 or less the blur does nothing, and the glow is a tinted copy of the sharp
    // alpha.
    BlurBuffer(alpha, w, h, 1, radius, 3, BlurEdge::Transparent);
    auto& dst = out.Pixels();
    uint8_t r = PixelBlend::ToByte(tint.r), g = PixelBlend::ToByte(tint.g), b = PixelBlend::ToByte(tint.b);
    for (size_t i = 0; i < alpha.size(); ++i) {
        float a = alpha[i] * strength * tint.a;
        // The output began fully transparent, so skipped pixels stay clear.
        if (a <= 1.0f / 510.0f) continue;
        dst[i * 4] = r;
        dst[i * 4 + 1] = g;
        dst[i * 4 + 2] = b;
        dst[i * 4 + 3] = PixelBlend::ToByte(a);
    }
    return out;
}

void ImageFilters::AddGlowBehind(Image& image, int radius, Color tint, float strength) {
    Image glow = Glow(image, radius, tint, strength);
    // The original is drawn over its glow, and the combined picture then replaces it; the glow has
    // the same size, so both align at (0, 0) and a halo is cut off at the border.
    glow.Composite(image, 0, 0, ImageBlend::Over);
    image = std::move(glow);
}

}  // namespace eng
