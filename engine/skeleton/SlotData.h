#pragma once
// A slot of the setup pose: the bone it rides on, the attachment it shows, its tint and its place in
// the draw order.
#include <string>

#include "engine/base/Math.h"

namespace eng::skel {

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment;  // setup attachment name; "" = none
    Color color;
    int drawOrder = 0;       // lower draws first; ties keep slot order
};

}  // namespace eng::skel
