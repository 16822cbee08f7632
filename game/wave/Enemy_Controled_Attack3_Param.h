#pragma once
// Where one of the three divers of an attack formation lines up before its dive, and its formation.
#include "engine/base/Math.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"

namespace orbitwing {

struct Enemy_Controled_Attack3_Param {
    eng::Vec3 startPos;          // the line-up point, world space
    eng::Ref<eng::Node> parent;  // the wave object the diver leaves and rejoins
};

}  // namespace orbitwing
