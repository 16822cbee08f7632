#include "engine/object/Behaviour.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace eng {

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::Current().OnBehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // A routine cannot start on an object that is not running (it would end at once anyway).
    if (!alive() || !node().activeInHierarchy()) return {};
    return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    RoutineScheduler::Current().Stop(handle);
    handle = {};
}

void Behaviour::StopAllRoutines() { RoutineScheduler::Current().CancelOwnedBy(*this); }

}  // namespace eng
