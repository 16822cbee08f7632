#pragma once
// The CPU rasteriser that draws the game's art into an Image.
//
// Coordinates: the target's pixels, (0, 0) at the top-left, y down, pixel centres at +0.5. A transform
// stack maps user space onto pixels; UseUnits() sets up the sprite frame used by the recipes: origin at
// the pivot, 1 unit = pixelsPerUnit pixels (128 for battle art), y up like the game world.
//
// Algorithm: paths are flattened in device space, edges are scanned on 4 sub-scanlines per pixel row and
// each span adds its exact horizontal coverage, which gives 4x4-class anti-aliasing with either the
// non-zero (default; concave and self-overlapping shapes allowed) or the even-odd rule. Strokes become
// filled geometry: one quad per segment plus round or bevel joins and the caps, all wound the same way,
// so their union under the non-zero rule is the stroke.
#include <vector>

#include "engine/gfx/Affine.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Paint.h"
#include "engine/gfx/Path.h"

namespace eng {

// Which points a self-overlapping outline covers.
enum class FillRule { NonZero, EvenOdd };
// How open strokes end.
enum class LineCap { Butt, Round, Square };

// Width (user units, scaled by the transform) and end caps of a stroke.
struct StrokeStyle {
    float width = 1;
    LineCap cap = LineCap::Round;
};

class Painter {
public:
    explicit Painter(Image& target);  // draws into the image, which must outlive the painter

    Image& Target() { return *target_; }  // the image drawn into

    void Save();     // pushes transform, opacity, blend and clip mask
    void Restore();  // pops them; an unmatched call is ignored

    void Translate(Vec2 t);      // moves the origin of the current space
    void Rotate(float degrees);  // +x towards +y of the current space
    void Scale(float sx, float sy);       // a negative factor mirrors
    void Scale(float s) { Scale(s, s); }  // uniform scale
    void Concat(const Affine& m);           // applies m before the current transform
    void SetTransform(const Affine& m);                            // user space to pixels, replaced
    const Affine& Transform() const { return state_.transform; }  // user space to pixels
    // Replaces the transform by the unit frame of a sprite: origin at the pivot (pixels), y up.
    void UseUnits(Vec2 pivotPixels, float pixelsPerUnit = 128.0f);

    void SetOpacity(float opacity);  // multiplies every colour's alpha, 0..1
    float Opacity() const { return state_.opacity; }    // current opacity
    void SetBlend(ImageBlend blend);                    // how later fills combine with the image
    ImageBlend Blend() const { return state_.blend; }   // current blend
    // Limits drawing to a mask's alpha (an image the size of the target); nullptr draws everywhere.
    // The mask must outlive its use; it is saved and restored with the transform.
    void SetClipMask(const Image* mask) { state_.clip = mask; }

    // Fills every contour (open ones are closed implicitly).
    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Strokes the contours: closed ones all round, open ones with their caps.
    void Stroke(const Path& path, const StrokeStyle& style, const Paint& paint);
    void Stroke(const Path& path, float width, const Paint& paint) { Stroke(path, StrokeStyle{width}, paint); }  // round caps

    // Shorthands in user space.
    void FillCircle(Vec2 centre, float radius, const Paint& paint);
    void FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint, float rotationDegrees = 0);
    void FillPolygon(const std::vector<Vec2>& points, const Paint& paint);
    void Line(Vec2 a, Vec2 b, float width, const Paint& paint, LineCap cap = LineCap::Round);

    // Curve flattening tolerance in device pixels (default 0.05: chords sit inside curves, so it is kept
    // small enough that circles lose well under half a percent of their area).
    void SetTolerance(float pixels) { tolerance_ = pixels; }

private:
    struct State {
        Affine transform;
        float opacity = 1;
        ImageBlend blend = ImageBlend::Over;
        const Image* clip = nullptr;
    };
    // Scan-converts device-space contours and composites the paint by coverage.
    void Rasterize(const std::vector<FlatContour>& contours, const Paint& paint, FillRule rule);

    Image* target_;
    State state_;
    std::vector<State> stack_;
    float tolerance_ = 0.05f;
};

}  // namespace eng
