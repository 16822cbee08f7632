#pragma once
// A quadratic curve from a to b pulled toward `curve`. The distance maps linearly onto the curve's
// parameter (unclamped), so the speed varies along the curve and the length (10 chords) only sets the
// total time; a carried excess may run a little past b for one frame.
#include "game/wave/path/Follower_Path.h"
#include "game/wave/path/MP_Path_Data.h"

namespace orbitwing {

class FP_Bezier : public Follower_Path {
public:
    static constexpr int kChords = 10;  // samples of the length

    eng::Vec2 a;      // start
    eng::Vec2 b;      // end
    eng::Vec2 curve;  // control point

    FP_Bezier(const MP_Path_Data& data, float waitBefore);  // length from kChords chords

    eng::Vec2 GetPosByTraveled(float traveled) const override;  // the curve at traveled / length
    eng::Vec2 GetEndPos() const override { return b; }
    eng::Vec2 GetStartPos() const override { return a; }
    eng::Vec2 PointAt(float t) const;  // the curve at parameter t
};

}  // namespace orbitwing
