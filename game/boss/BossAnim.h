#pragma once
// The skeletal animation of a boss: finds the skeleton among its children and plays named animations on
// track 0. The bosses' own animation components name their clips and build on this.
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace orbitwing {

class BossAnim : public eng::Behaviour {
public:
    static constexpr std::string_view IDLE = "idle";

    eng::Ref<eng::skel::SkeletonAnimation> skeAnim;  // found at creation

    void OnCreate() override;
    // `name` on track 0 with the loop flag; nothing without a skeleton.
    void PlayAnim(std::string_view name, bool isLoop);
    // `name` once, then "idle" looping.
    void PlayThenIdle(std::string_view name);
};

}  // namespace orbitwing
