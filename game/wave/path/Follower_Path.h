#pragma once
// One run-time segment of an enemy's path chain: a position for each distance travelled along it, and
// the wait before it. Built once from a wave file's segment record; evaluating it never allocates.
#include "engine/base/Math.h"

namespace orbitwing {

class Follower_Path {
public:
    // Below this length a segment is a point: it stays on its start for every distance.
    static constexpr float kMinLength = 0.00001f;

    float length = 0;  // world units, fixed at construction
    float delay = 0;   // seconds of waiting before the segment; a looping chain clears its first one

    explicit Follower_Path(float waitBefore) : delay(waitBefore) {}
    virtual ~Follower_Path() = default;

    virtual eng::Vec2 GetPosByTraveled(float traveled) const = 0;  // the point `traveled` units along
    virtual eng::Vec2 GetEndPos() const = 0;                       // where the segment ends
    virtual eng::Vec2 GetStartPos() const = 0;                     // where the segment begins
    float Length() const { return length; }                        // world units
};

}  // namespace orbitwing
