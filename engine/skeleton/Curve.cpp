#include "engine/skeleton/Curve.h"

namespace eng::skel {
namespace {
// One coordinate of the cubic bezier from 0 to 1 with inner control values a and b, at parameter s.
float Bezier(float a, float b, float s) {
    float u = 1 - s;
    return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
}
}  // namespace

float Curve::Apply(float p) const {
    if (type == CurveType::Stepped) return 0;
    if (type == CurveType::Linear || p <= 0 || p >= 1) return p;
    // The time coordinate rises monotonically for control x in 0..1 (the loader clamps them), so a fixed
    // number of halvings finds the parameter to well under a thousandth of a frame, the same everywhere.
    float lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        float mid = 0.5f * (lo + hi);
        if (Bezier(cx1, cx2, mid) < p) lo = mid;
        else hi = mid;
    }
    return Bezier(cy1, cy2, 0.5f * (lo + hi));
}

}  // namespace eng::skel
