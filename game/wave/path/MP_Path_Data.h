#pragma once
// One path segment of a wave file, referred to by its id from the followers.
#include "engine/base/Math.h"
#include "engine/reflect/Reflector.h"
#include "game/wave/path/MP_Path_Type.h"

namespace orbitwing {

struct MP_Path_Data {
    int id = 0;                                // unique within a wave
    eng::Vec2 a;                               // start, world units
    eng::Vec2 b;                               // end
    eng::Vec2 curve;                           // control point of a curved segment
    MP_Path_Type type = MP_Path_Type::LINEAR;  // segment kind

    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("a", a);
        r("b", b);
        r("curve", curve);
        r("type", type);
    }
};

}  // namespace orbitwing
