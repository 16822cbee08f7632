#pragma once
// A skeleton shown inside a canvas (ship and robot previews in the hangar): the same skeleton player as a
// skeleton in the world, posed only when drawn, its skeleton units scaled to canvas units. Previews marked
// realTime keep moving while the game is paused. Taps pass through it unless it is made a raycast target.
//
// Template fields: those of Graphic, those of SkeletonPlayer, then "unitScale".
#include <vector>

#include "engine/skeleton/SkeletonDrawItem.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuad.h"

namespace eng {

class UiSkeleton : public Graphic, public skel::SkeletonPlayer {
public:
    UiSkeleton() { raycastTarget = false; }

    float unitScale = 100;  // canvas units per skeleton unit

    // The visible sprite quads of the current pose in the node's own space (canvas units); the node's
    // transform takes them to the world.
    void CollectDrawItems(std::vector<skel::SkeletonDrawItem>& out) const;

    void Draw(UiDrawContext& ctx) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    mutable std::vector<skel::SkeletonDrawItem> items_;
    mutable std::vector<UiQuad> quad_;
};

}  // namespace eng
