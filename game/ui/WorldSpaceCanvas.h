#pragma once
// Gathers the labels, stars and buttons of every map level onto one world-space canvas: when first
// run, every UI rectangle among the active descendants of each level item moves under this canvas,
// keeping its world position. The map finds its level items through `levelItems`, which it fills.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"

namespace eng {
class Node;
}

namespace orbitwing {

class WorldSpaceCanvas : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> canvas;  // on the same node
    // The level items of the scene, inactive ones included (set by the map module).
    static inline std::function<void(std::vector<eng::Node*>&)> levelItems;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace orbitwing
