/*
 * An endless routine, started in OnStart, that adds one to timePass and tells the missions after
 * each wait.
 */
#include "game/level/PlayTimeCounter.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/mission/MissionEvent.h"

namespace orbitwing {

ENG_COMPONENT(PlayTimeCounter);

void PlayTimeCounter::OnStart() { StartRoutine(Count()); }

eng::Routine PlayTimeCounter::Count() {
    for (;;) {
        co_await second;
        timePass += 1;
        MissionEvent::PlayTime();
    }
}

}  // namespace orbitwing
