/*
 * Advances registered animated objects in the order they joined. The list holds raw pointers, so
 * an object must be removed before it is destroyed. Callbacks may change the list during a pass: a
 * removed member leaves a null hole, swept out once the pass ends, and a new one waits for the
 * next pass. The static helpers do nothing without a current engine.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace eng {

AnimationSystem& AnimationSystem::Current() { return Engine::Current().animation(); }

void AnimationSystem::AddToCurrent(IAnimated& animated) {
    if (Engine::HasCurrent()) Current().Add(animated);
}
void AnimationSystem::RemoveFromCurrent(IAnimated& animated) {
    if (Engine::HasCurrent()) Current().Remove(animated);
}

void AnimationSystem::Add(IAnimated& animated) {
    if (std::find(members_.begin(), members_.end(), &animated) != members_.end()) return;
    members_.push_back(&animated);
}

void AnimationSystem::Remove(IAnimated& animated) {
    auto it = std::find(members_.begin(), members_.end(), &animated);
    if (it == members_.end()) return;
    // Erasing here would shift later members down, and the running loop would skip one.
    if (advancing_) {
        *it = nullptr;
        ++holes_;
    } else {
        members_.erase(it);
    }
}

void AnimationSystem::Advance(double scaledDelta, double realDelta) {
    advancing_ = true;
    float scaled = static_cast<float>(scaledDelta), real = static_cast<float>(realDelta);
    size_t count = members_.size();
    for (size_t i = 0; i < count; ++i)
        if (IAnimated* a = members_[i]) a->AdvanceAnimation(scaled, real);
    advancing_ = false;
    if (holes_ > 0) {
        members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
        holes_ = 0;
    }
}

}  // namespace eng
