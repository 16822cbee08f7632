#pragma once
// What fills a shape: a flat colour, a linear or radial gradient, or a per-point shader function.
// Geometry of gradients and shader inputs are in the painter's user space at the time of the fill,
// so a gradient defined in units follows the shape it was drawn with. Colours are straight alpha;
// gradient stops are interpolated premultiplied, so fading to transparent never darkens the edge.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

// One colour stop of a gradient, offset in 0..1.
struct GradientStop {
    float offset = 0;
    Color color;
};

class Paint {
public:
    enum class Kind { Solid, Linear, Radial, Shader };  // what the paint is
    using ShaderFn = std::function<Color(Vec2 userPoint)>;  // straight-alpha colour at a point

    Paint() = default;  // opaque white
    Paint(Color c) : color_(c) {}  // converts implicitly: a flat colour is the common paint
    static Paint Solid(Color c);  // one colour everywhere
    // Offsets run from `from` (0) to `to` (1); beyond the ends the end colours continue.
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    // Offset 0 at the centre, 1 at the radius.
    static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    // The colour is asked per pixel at the pixel centre mapped into user space (slow: use for textures).
    static Paint Shader(ShaderFn fn);
    // Shorthands for two-colour gradients.
    static Paint Linear(Vec2 from, Vec2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }
    static Paint Radial(Vec2 centre, float radius, Color a, Color b) { return Radial(centre, radius, {{0, a}, {1, b}}); }

    Kind GetKind() const { return kind_; }               // what the painter has to evaluate
    const Color& SolidColor() const { return color_; }   // the flat colour
    Vec2 PointA() const { return a_; }   // linear start or radial centre
    Vec2 PointB() const { return b_; }   // linear end
    float Radius() const { return radius_; }              // radial extent
    const ShaderFn& Function() const { return shader_; }  // the shader, if any

    // Gradient colour at an offset, straight alpha (stops interpolated premultiplied).
    Color GradientAt(float t) const;
    // Gradient table of n straight-alpha entries spanning offsets 0..1.
    void BuildTable(std::vector<Color>& table, int n) const;

private:
    Kind kind_ = Kind::Solid;
    Color color_ = Color::White();
    Vec2 a_, b_;
    float radius_ = 1;
    std::vector<GradientStop> stops_;
    ShaderFn shader_;
};

}  // namespace eng
