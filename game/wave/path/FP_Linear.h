#pragma once
// A straight segment from a to b; the distance is clamped to the segment.
#include "game/wave/path/Follower_Path.h"
#include "game/wave/path/MP_Path_Data.h"

namespace orbitwing {

class FP_Linear : public Follower_Path {
public:
    eng::Vec2 a;  // start
    eng::Vec2 b;  // end

    FP_Linear(const MP_Path_Data& data, float waitBefore);  // length |a - b|

    eng::Vec2 GetPosByTraveled(float traveled) const override;  // a, b, or between
    eng::Vec2 GetEndPos() const override { return b; }
    eng::Vec2 GetStartPos() const override { return a; }
};

}  // namespace orbitwing
