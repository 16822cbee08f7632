#pragma once
// The house style of the game's art, shared by every sprite recipe: a canvas in world units, colour
// helpers and the shaded-body look (top-lit gradient, rim light, dark outline, soft gloss).
// Units: 1 world unit = 128 px for battle art; the canvas origin is the sprite's pivot, y up.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/ImageFilters.h"
#include "engine/gfx/OutlineTracer.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/RecipeRandom.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/ValueNoise.h"

namespace orbitwing {

constexpr float kBattlePixelsPerUnit = 128.0f;

// Colour from 0xRRGGBB.
eng::Color Hex(uint32_t rgb, float alpha = 1.0f);
// Linear mix of two colours, alpha included.
eng::Color Mix(eng::Color a, eng::Color b, float t);
// Towards white / black by t, alpha kept.
eng::Color Lighten(eng::Color c, float t);
eng::Color Darken(eng::Color c, float t);
// The same colour with another alpha.
eng::Color WithAlpha(eng::Color c, float alpha);

// Look of a shaded body part.
struct BodyStyle {
    eng::Color base;
    float outline = 0.024f;      // outline width in units; 0 for none
    float rim = 0.05f;           // width of the lit band along the top edge
    float shade = 0.38f;         // how much darker the bottom gets
    float light = 0.28f;         // how much lighter the top gets
    float gloss = 0.22f;         // alpha of the soft highlight; 0 for none
    eng::Color outlineColor{0.05f, 0.06f, 0.10f, 1.0f};
};

// One sprite being drawn: the image, its pivot and a painter already in the unit frame.
class ArtCanvas {
public:
    // A canvas of the given size in units with the pivot offset from the centre (units, y up).
    ArtCanvas(float widthUnits, float heightUnits, eng::Vec2 pivotFromCentre = {}, float ppu = kBattlePixelsPerUnit);
    // A canvas of exact pixel size with the pivot in pixels (y down).
    static std::unique_ptr<ArtCanvas> Pixels(int width, int height, eng::Vec2 pivotPixels,
                                             float ppu = kBattlePixelsPerUnit);
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    eng::Painter& P() { return painter_; }
    eng::Image& Img() { return *image_; }
    float Ppu() const { return ppu_; }
    eng::Vec2 PivotPixels() const { return pivot_; }
    float PixelsOf(float units) const { return units * ppu_; }  // a length in pixels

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
    ArtCanvas(int width, int height, eng::Vec2 pivotPixels, float ppu);
    std::unique_ptr<eng::Image> image_;
    eng::Painter painter_;
    eng::Vec2 pivot_;
    float ppu_;
};

// Engine exhaust from a nozzle along a direction (unit vector): additive flame with a white core.
void DrawFlame(ArtCanvas& c, eng::Vec2 nozzle, eng::Vec2 direction, float width, float length, eng::Color color);
// A glass canopy: dark tinted glass, sky reflection on top, a sharp highlight, a dark frame.
void DrawCanopy(ArtCanvas& c, eng::Vec2 centre, eng::Vec2 radii, eng::Color tint);
// A small lamp: bright centre with an additive halo.
void DrawLight(ArtCanvas& c, eng::Vec2 centre, float radius, eng::Color color);
// Dark machined nozzle ring at an engine's exit, seen from above.
void DrawNozzle(ArtCanvas& c, eng::Vec2 centre, float width, float height, eng::Color metal);

// Points of a quadratic curve from a to b (both included), for mirrored hull outlines.
void AppendQuad(std::vector<eng::Vec2>& out, eng::Vec2 a, eng::Vec2 control, eng::Vec2 b, int steps = 8);
// Mirrors points in x = 0 (for the left-hand copy of a part).
std::vector<eng::Vec2> MirrorX(std::vector<eng::Vec2> points);

}  // namespace orbitwing
