/*
 * Builds fills and evaluates their gradients. The factories record geometry, stops or a function,
 * and BuildTable samples GradientAt into an evenly spaced table that a caller can index instead of
 * searching the stops per pixel. GradientAt searches front to back, so it depends on Linear having
 * sorted the stops.
 */
#include "engine/gfx/Paint.h"

#include <algorithm>

namespace eng {

Paint Paint::Solid(Color c) {
    Paint p;
    p.color_ = c;
    return p;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.a_ = from;
    p.b_ = to;
    p.stops_ = std::move(stops);
    // A stable sort keeps stops of equal offset in the order given, so two stops at 0.5 make a
    // hard edge from the first colour to the second.
    std::stable_sort(p.stops_.begin(), p.stops_.end(),
                     [](const GradientStop& x, const GradientStop& y) { return x.offset < y.offset; });
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p = Linear(centre, centre, std::move(stops));
    p.kind_ = Kind::Radial;
    p.radius_ = radius;
    return p;
}

Paint Paint::Shader(ShaderFn fn) {
    Paint p;
    p.kind_ = Kind::Shader;
    p.shader_ = std::move(fn);
    return p;
}

namespace {

Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

}  // namespace

Color Paint::GradientAt(float t) const {
    if (stops_.empty()) return color_;
    Color pm;
    if (t <= stops_.front().offset) {
        pm = Premultiply(stops_.front().color);
    } else if (t >= stops_.back().offset) {
        pm = Premultiply(stops_.back().color);
    } else {
        size_t i = 1;
        while (i < stops_.size() && stops_[i].offset < t) ++i;
        const GradientStop& s0 = stops_[i - 1];
        const GradientStop& s1 = stops_[i];
        float span = s1.offset - s0.offset;
        float u = span > 1e-9f ? (t - s0.offset) / span : 1.0f;
        pm = Color::Lerp(Premultiply(s0.color), Premultiply(s1.color), u);
    }
    if (pm.a <= 1e-6f) return Color::Clear();
    // Halfway from opaque red to clear black, (0.5, 0, 0, 0.5) divides back to (1, 0, 0, 0.5),
    // still full red.
    return {pm.r / pm.a, pm.g / pm.a, pm.b / pm.a, pm.a};
}

void Paint::BuildTable(std::vector<Color>& table, int n) const {
    // At least two entries, so last is never zero as a divisor.
    table.resize(static_cast<size_t>(std::max(n, 2)));
    int last = static_cast<int>(table.size()) - 1;
    for (int i = 0; i <= last; ++i) table[i] = GradientAt(static_cast<float>(i) / static_cast<float>(last));
}

}  // namespace eng
