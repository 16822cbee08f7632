#pragma once
// The two compositing rules on a single straight-alpha RGBA8 pixel, shared by every drawing routine.
// Assumption: colour channels and alpha arrive in 0..1; alpha already includes coverage and opacity.
#include <cstdint>

#include "engine/gfx/Image.h"

namespace eng {

// Inline pixel operations; a struct only to keep one name per header.
struct PixelBlend {
    // Rounds a 0..1 value to a byte.
    static inline uint8_t ToByte(float v) {
        v = v <= 0.0f ? 0.0f : (v >= 1.0f ? 1.0f : v);
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }

    // Source over destination, both straight alpha.
    static inline void Over(uint8_t* px, float r, float g, float b, float a) {
        if (a <= 0.0f) return;
        if (a >= 1.0f) {
            px[0] = ToByte(r); px[1] = ToByte(g); px[2] = ToByte(b); px[3] = 255;
            return;
        }
        const float k = 1.0f / 255.0f;
        float da = px[3] * k;
        float keep = da * (1.0f - a);
        float oa = a + keep;
        if (oa <= 0.0f) return;
        float inv = 1.0f / oa;
        px[0] = ToByte((r * a + px[0] * k * keep) * inv);
        px[1] = ToByte((g * a + px[1] * k * keep) * inv);
        px[2] = ToByte((b * a + px[2] * k * keep) * inv);
        px[3] = ToByte(oa);
    }

    // Premultiplied sum ("lighter"): brightens colour and raises alpha; a glow on a clear pixel stays a glow.
    static inline void Add(uint8_t* px, float r, float g, float b, float a) {
        if (a <= 0.0f) return;
        const float k = 1.0f / 255.0f;
        float da = px[3] * k;
        float pr = r * a + px[0] * k * da;
        float pg = g * a + px[1] * k * da;
        float pb = b * a + px[2] * k * da;
        float oa = a + da;
        if (oa > 1.0f) oa = 1.0f;
        float inv = 1.0f / oa;
        px[0] = ToByte(pr * inv);
        px[1] = ToByte(pg * inv);
        px[2] = ToByte(pb * inv);
        px[3] = ToByte(oa);
    }

    // Dispatches on the blend mode.
    static inline void Apply(uint8_t* px, ImageBlend blend, float r, float g, float b, float a) {
        if (blend == ImageBlend::Over) Over(px, r, g, b, a);
        else Add(px, r, g, b, a);
    }
};

}  // namespace eng
