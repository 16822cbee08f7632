#pragma once
// How a key eases towards the next key: straight, held, or along a cubic bezier through (0,0), (cx1,cy1),
// (cx2,cy2), (1,1) in time-value space (the same control points a CSS cubic-bezier takes).
namespace eng::skel {

enum class CurveType { Linear, Stepped, Bezier };

struct Curve {
    CurveType type = CurveType::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    // The eased share of the way to the next key, for the share p (0..1) of the time between them.
    float Apply(float p) const;
};

}  // namespace eng::skel
