#pragma once
// A skeleton in the world: a skeleton player (data, skin, animation state, pose computed only when drawn)
// that the render system draws while it is enabled on an active node, sorted among the other renderers
// by its sorting layer and order.
//
// Template fields: those of SkeletonPlayer, then "sortingLayer", "sortingOrder".
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/skeleton/SkeletonDrawItem.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace eng::skel {

class SkeletonAnimation : public Behaviour, public SkeletonPlayer {
public:
    int sortingLayer = 0;  // drawn in increasing layer, then order, as other renderers are
    int sortingOrder = 0;

    void Reflect(Reflector& r) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The visible sprite quads of the current pose, placed by this node's world transform.
    void CollectDrawItems(std::vector<SkeletonDrawItem>& out);
};

}  // namespace eng::skel
