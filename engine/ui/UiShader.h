#pragma once
// The "UI" shader: a graphic's quads tinted by "_Color", then blended towards grey by "_GreyFactor"
// (drawing "_GreyTex", the sprite's grey copy, over it) and towards "_EffectColor" by "_ColorFactor"
// (drawing "_WhiteTex", its silhouette, in that colour over it). Without the copies the graphic's own
// texture stands in, which is exact for white textures (text glyphs) and untextured quads.
#include "engine/render/DrawSink.h"

namespace eng {

class Material;

class UiShader {
public:
    // Registered as the shader "UI".
    static void Draw(const Material& material, const QuadBatch& in, DrawSink& out);
    // Grey of a colour by its luminance, alpha kept.
    static Color Grey(Color c);
};

}  // namespace eng
