/*
 * Turns shapes given in world units into a finished sprite image. The public constructors and
 * Pixels end in one private constructor, which creates the image and puts the painter into the
 * unit frame around the pivot. Body and Glow then draw through that painter, while GlowBehind
 * filters the whole image made so far, so its place in the drawing order matters. Finish comes
 * last, since it moves the pixels out of the canvas.
 */
#include "game/fx/ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/ImageFilters.h"
#include "game/fx/ArtKit.h"

namespace orbitwing {

using eng::Color;
using eng::Vec2;

eng::SpriteFrame ArtCanvas::FrameOf(float widthUnits, float heightUnits, Vec2 pivotFromCentre, float ppu) {
    eng::SpriteFrame frame;
    frame.width = static_cast<int>(std::lround(widthUnits * ppu));
    frame.height = static_cast<int>(std::lround(heightUnits * ppu));
    // The pivot is in pixels with y down, hence the minus for y. At 128 px per unit, a 2 x 1
    // canvas with offset (0.25, 0.25) is 256 x 128 with its pivot at (160, 32). Half the rounded
    // size is used, so the centre matches the real image.
    frame.pivot = {static_cast<float>(std::lround(widthUnits * ppu)) * 0.5f + pivotFromCentre.x * ppu,
                   static_cast<float>(std::lround(heightUnits * ppu)) * 0.5f - pivotFromCentre.y * ppu};
    frame.pixelsPerUnit = ppu;
    return frame;
}

ArtCanvas::ArtCanvas(float widthUnits, float heightUnits, Vec2 pivotFromCentre, float ppu)
    : ArtCanvas(FrameOf(widthUnits, heightUnits, pivotFromCentre, ppu)) {}

ArtCanvas::ArtCanvas(const eng::SpriteFrame& frame) : ArtCanvas(frame.width, frame.height, frame.pivot, frame.pixelsPerUnit) {}

ArtCanvas::ArtCanvas(int width, int height, Vec2 pivotPixels, float ppu)
    : image_(std::make_unique<eng::Image>(width, height)), painter_(*image_), pivot_(pivotPixels), ppu_(ppu) {
    painter_.UseUnits(pivot_, ppu_);
}

std::unique_ptr<ArtCanvas> ArtCanvas::Pixels(int width, int height, Vec2 pivotPixels, float ppu) {
    return std::unique_ptr<ArtCanvas>(new ArtCanvas(width, height, pivotPixels, ppu));
}

eng::Image ArtCanvas::NewLayer() const { return eng::Image(image_->Width(), image_->Height()); }

std::unique_ptr<eng::Painter> ArtCanvas::PainterFor(eng::Image& layer) const {
    auto p = std::make_unique<eng::Painter>(layer);
    // Only the transform is carried over, as it stands at this call; blend mode and clip are not.
    p->SetTransform(painter_.Transform());
    return p;
}

eng::Image ArtCanvas::Mask(const eng::Path& shape) const {
    eng::Image mask = NewLayer();
    PainterFor(mask)->Fill(shape, Color::White());
    return mask;
}

void ArtCanvas::Body(const eng::Path& shape, const BodyStyle& s) {
    Vec2 lo, hi;
    shape.Bounds(lo, hi);
    // The floor keeps the bounce light's gradient from having zero length when the shape is flat.
    float h = std::max(hi.y - lo.y, 1e-3f);
    Color top = Lighten(s.base, s.light), bottom = Darken(s.base, s.shade);
    painter_.Fill(shape, eng::Paint::Linear({0, hi.y}, {0, lo.y}, {{0, top}, {0.45f, s.base}, {1, bottom}}));

    // The painter is given a pointer to this local mask, so Restore has to run before the function
    // returns.
    eng::Image mask = Mask(shape);
    painter_.Save();
    painter_.SetClipMask(&mask);
    if (s.rim > 0) {
        // The lit band: a wide stroke of the outline, clipped inside, fading out towards the bottom.
        Color rim = Lighten(s.base, 0.65f);
        // Half of a stroke lies outside the outline and is clipped away, so doubling the width
        // leaves a band of rim units: 0.05 draws 0.1 and shows 0.05.
        painter_.Stroke(shape, s.rim * 2.0f,
                        eng::Paint::Linear({0, hi.y}, {0, lo.y}, {{0, WithAlpha(rim, 0.85f)},
                                                                   {0.5f, WithAlpha(rim, 0.0f)},
                                                                   {1, WithAlpha(rim, 0.0f)}}));
        // A faint cold bounce light along the bottom edge separates the body from dark space.
        painter_.Stroke(shape, s.rim * 1.2f,
                        eng::Paint::Linear({0, lo.y}, {0, lo.y + h * 0.35f},
                                           {{0, Color{0.55f, 0.75f, 1.0f, 0.35f}}, {1, Color{0.55f, 0.75f, 1.0f, 0.0f}}}));
    }
    if (s.gloss > 0) {
        Vec2 c{lo.x + (hi.x - lo.x) * 0.38f, lo.y + h * 0.72f};
        float r = std::max(hi.x - lo.x, h) * 0.32f;
        painter_.Fill(eng::Path().Ellipse(c, {r, r * 0.7f}, 0),
                      eng::Paint::Radial(c, r, WithAlpha(Color::White(), s.gloss), WithAlpha(Color::White(), 0)));
    }
    painter_.Restore();
    // Stroked after Restore, because the clip would cut off the outer half of the line.
    if (s.outline > 0) painter_.Stroke(shape, s.outline, s.outlineColor);
}

void ArtCanvas::Glow(Vec2 centre, float radius, Color color, float intensity) {
    painter_.Save();
    painter_.SetBlend(eng::ImageBlend::Additive);
    // The stops are clamped separately, so an intensity above 1 still widens the glow: 1.5 gives
    // alpha 1 at the centre and 0.675 at 35% of the radius. The colour's own alpha is replaced.
    painter_.Fill(eng::Path().Circle(centre, radius),
                  eng::Paint::Radial(centre, radius, {{0, WithAlpha(color, eng::Clamp01(intensity))},
                                                      {0.35f, WithAlpha(color, eng::Clamp01(intensity * 0.45f))},
                                                      {1, WithAlpha(color, 0)}}));
    painter_.Restore();
}

void ArtCanvas::GlowBehind(float radiusUnits, Color color, float strength) {
    // The filter takes whole pixels, at least 1: a radius of 0.1 units at 128 px per unit is 6.4,
    // rounded to 6.
    eng::ImageFilters::AddGlowBehind(*image_, std::max(1, static_cast<int>(std::lround(radiusUnits * ppu_ * 0.5f))),
                                     color, strength);
}

eng::SpriteArt ArtCanvas::Finish(bool traceOutline, const eng::OutlineOptions& options) {
    eng::SpriteArt art;
    art.pivot = pivot_;
    art.pixelsPerUnit = ppu_;
    // The outline is traced from the image's alpha, so this must precede the move below.
    if (traceOutline) art.outline = eng::OutlineTracer::TraceUnits(*image_, pivot_, ppu_, options);
    art.image = std::move(*image_);
    *image_ = eng::Image();  // the painter stays valid and draws nothing from here on
    return art;
}

}  // namespace orbitwing
