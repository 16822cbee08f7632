#pragma once
// The shaders every build has; ShaderRegistry knows them from the start under their function names.
#include "engine/render/DrawSink.h"

namespace eng {

class Material;

class BuiltinShaders {
public:
    // The quads as they are, tinted by "_Color" (white when unset), alpha-blended.
    static void Sprite(const Material& material, const QuadBatch& in, DrawSink& out);
    // As Sprite, but light adds up: glows, flashes, beams.
    static void Additive(const Material& material, const QuadBatch& in, DrawSink& out);
    // As Sprite, but darkens what lies below: shadows, dimming.
    static void Multiply(const Material& material, const QuadBatch& in, DrawSink& out);
    // The scrolling backdrop: "_tex1" (the sprite's texture when unset) shifted up its height by the
    // fraction "_scroll", so the picture flows down as _scroll grows; it wraps, so each quad is drawn as
    // two at the wrap point (SDL has no repeating textures). "_tex2", scrolled alike, is drawn over it at
    // the opacity "_lerp" (0..1): a cross-fade from one backdrop to the next.
    static void ScrollLerp(const Material& material, const QuadBatch& in, DrawSink& out);
};

}  // namespace eng
