#include "game/mission/Mission.h"

namespace orbitwing {

void Mission::ReceiveParam(const MissionParam& param) {
    // Events of another kind return before the stop test, so they cannot change isStopReceive.
    if (param.Kind() != paramType || isStopReceive) return;
    isStopReceive = CheckStopReceive();
    if (!isStopReceive) OnReceiveParam(param);
}

void Mission::Go() {
    if (CanGo()) OnGo();
}

}  // namespace orbitwing
