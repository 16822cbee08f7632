#pragma once
// A state machine that drives one skeletal animation (the ship's forms, the ducks): its states are
// SkeletonState<T>s that play their animation on the skeleton when entered.
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/FSMSystem.h"

namespace orbitwing {

class SkeletonSystem : public FSMSystem {
public:
    eng::Ref<eng::skel::SkeletonAnimation> skeAnim;  // the skeleton it drives

    // Takes the first skeletal animation on its node or under it, inactive ones included.
    void Setup();
    // Plays the animation on track 0 with the loop flag; returns its entry (none without a skeleton).
    eng::skel::TrackEntry* PlayAnim(std::string_view name, bool loop);
};

}  // namespace orbitwing
