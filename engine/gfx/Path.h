#pragma once
// A vector outline made of contours of lines and Bézier curves, in the painter's user space.
// Shapes are added as contours; filling treats every contour as closed, stroking only the closed ones.
// Curves are kept exact until the painter flattens them through its current transform.
#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Affine.h"

namespace eng {

// One flattened contour in device pixels.
struct FlatContour {
    std::vector<Vec2> points;  // each vertex once, also for closed contours
    bool closed = false;       // closed by the path, not merely by filling
};

class Path {
public:
    Path& MoveTo(Vec2 p);                       // starts a new contour
    Path& LineTo(Vec2 p);                       // starts a contour at p if none is open
    Path& QuadTo(Vec2 control, Vec2 p);         // quadratic Bézier from the current point
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);    // cubic Bézier from the current point
    Path& Close();                              // closes the open contour

    // Circular arc around a centre, joined to the open contour by a line (or starting one).
    // Angles in degrees from +x towards +y; a negative sweep runs the other way.
    Path& Arc(Vec2 centre, float radius, float startDegrees, float endDegrees);

    Path& Polygon(const std::vector<Vec2>& points);       // closed contour through the points
    Path& Polygon(std::initializer_list<Vec2> points);    // same, for literal lists
    Path& Polyline(const std::vector<Vec2>& points);      // open contour (for strokes)
    Path& Rect(Vec2 min, Vec2 max);                       // axis-aligned box between two corners
    Path& RoundedRect(Vec2 min, Vec2 max, float radius);  // radius clamped to half the shorter side
    Path& Circle(Vec2 centre, float radius);              // four cubic arcs
    Path& Ellipse(Vec2 centre, Vec2 radii, float rotationDegrees = 0);  // radii along its own axes
    Path& Ring(Vec2 centre, float outerRadius, float innerRadius);   // annulus under the non-zero rule
    Path& Capsule(Vec2 a, Vec2 b, float radius);          // stadium around the segment a-b
    Path& Sector(Vec2 centre, float radius, float startDegrees, float endDegrees);  // pie slice
    // Closed polygon made of the given points and their mirror image in x = 0, for symmetric hulls:
    // pass one side from top to bottom; points on the axis are not doubled.
    Path& MirroredX(const std::vector<Vec2>& oneSide);

    bool Empty() const { return commands_.empty(); }  // nothing added yet
    // Box around every point and control point (curves lie inside it); zero box for an empty path.
    void Bounds(Vec2& min, Vec2& max) const;
    // Device-space polylines through the transform, curves split until within tolerance pixels.
    std::vector<FlatContour> Flatten(const Affine& transform, float tolerance) const;

private:
    enum class Op { Move, Line, Quad, Cubic, Close };
    struct Command {
        Op op;
        Vec2 p0, p1, p2;  // end point last: Line uses p0; Quad p0 control, p1 end; Cubic p0, p1 controls, p2 end
    };
    std::vector<Command> commands_;
    bool open_ = false;
    Vec2 current_;
};

}  // namespace eng
