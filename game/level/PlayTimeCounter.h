#pragma once
// Counts the seconds of real time the game runs while its object lives, and reports each one to the
// missions (the daily play-time mission counts them). Real time: a paused battle still counts.
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace orbitwing {

class PlayTimeCounter : public eng::Behaviour {
public:
    double timePass = 0;                        // whole seconds counted so far
    eng::wait::Realtime second{1.0};            // the one wait reused for every second

    void OnStart() override;  // starts the count

private:
    eng::Routine Count();
};

}  // namespace orbitwing
