#pragma once
// One sprite being drawn, and the house look of its parts: a top-lit gradient, a rim light along the
// upper edge, a cold bounce light below, a soft gloss and a dark outline, so every part reads against
// dark space. The canvas works in world units: 128 px per unit for battle art, origin at the sprite's
// pivot, y up.
#include <memory>

#include "engine/gfx/OutlineTracer.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteArt.h"

namespace orbitwing {

constexpr float kBattlePixelsPerUnit = 128.0f;  // battle art scale; UI art uses it too

// Look of a shaded body part.
struct BodyStyle {
    eng::Color base;             // the part's own colour, seen at mid height
    float outline = 0.024f;      // outline width in units; 0 for none
    float rim = 0.05f;           // width of the lit band along the top edge
    float shade = 0.38f;         // how much darker the bottom gets
    float light = 0.28f;         // how much lighter the top gets
    float gloss = 0.22f;         // alpha of the soft highlight; 0 for none
    eng::Color outlineColor{0.05f, 0.06f, 0.10f, 1.0f};  // near-black with a hint of blue
};

// One sprite being drawn: the image, its pivot and a painter already in the unit frame.
class ArtCanvas {
public:
    // A canvas of the given size in units with the pivot offset from the centre (units, y up).
    ArtCanvas(float widthUnits, float heightUnits, eng::Vec2 pivotFromCentre = {}, float ppu = kBattlePixelsPerUnit);
    // The frame of the art such a canvas finishes with (its size, pivot and scale), known before drawing.
    static eng::SpriteFrame FrameOf(float widthUnits, float heightUnits, eng::Vec2 pivotFromCentre = {},
                                    float ppu = kBattlePixelsPerUnit);
    // A canvas of exact pixel size with the pivot in pixels (y down).
    static std::unique_ptr<ArtCanvas> Pixels(int width, int height, eng::Vec2 pivotPixels,
                                             float ppu = kBattlePixelsPerUnit);
    ArtCanvas(const ArtCanvas&) = delete;             // the painter points at the image
    ArtCanvas& operator=(const ArtCanvas&) = delete;  // likewise

    eng::Painter& P() { return painter_; }  // draws into the sprite, in units

    eng::Image NewLayer() const;                                 // transparent, same size
    std::unique_ptr<eng::Painter> PainterFor(eng::Image& layer) const;  // painter with the current transform
    // The shape's coverage as an image: a clip mask for details drawn inside it.
    eng::Image Mask(const eng::Path& shape) const;

    // Draws a shape in the house style.
    void Body(const eng::Path& shape, const BodyStyle& style);
    // Additive soft light: a radial gradient of the colour fading to nothing.
    void Glow(eng::Vec2 centre, float radius, eng::Color color, float intensity = 1.0f);
    // Blurred halo of everything drawn so far, placed underneath it.
    void GlowBehind(float radiusUnits, eng::Color color, float strength = 1.0f);

    // Hands the picture over; traces the collider outline from the alpha when asked.
    eng::SpriteArt Finish(bool traceOutline = false, const eng::OutlineOptions& options = {});

private:
    explicit ArtCanvas(const eng::SpriteFrame& frame);
    ArtCanvas(int width, int height, eng::Vec2 pivotPixels, float ppu);
    std::unique_ptr<eng::Image> image_;
    eng::Painter painter_;
    eng::Vec2 pivot_;
    float ppu_;
};

}  // namespace orbitwing
