#pragma once
// A mission: counts one kind of event toward its target, describes itself for the mission list and
// knows where its go button leads. ReceiveParam runs the stop test before counting, so a mission that
// has just reached its end takes no further events; once stopped it stays stopped for the run.
#include <string>

#include "game/mission/MissionParam.h"

namespace orbitwing {

class Mission {
public:
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    virtual std::string GetDescription() = 0;  // the text of the mission list, in the player's language
    virtual bool CheckStopReceive() = 0;       // true once the mission needs no more events
    virtual void OnReceiveParam(const MissionParam& param) = 0;  // counts one event
    virtual void OnGo() = 0;                   // takes the player where the mission can be advanced
    virtual bool CanGo() = 0;                  // whether the go button is offered
    virtual int FilterRequire(int require) { return require; }  // a stored count as the list shows it

    // An event: ignored unless of this mission's kind and still received; the stop test comes first.
    void ReceiveParam(const MissionParam& param);
    // The go button: OnGo when CanGo.
    void Go();
    MissionKind GetParamType() const { return paramType; }  // the kind it counts

    bool isStopReceive = false;  // no more events this run

protected:
    explicit Mission(MissionKind type) : paramType(type) {}

    const MissionKind paramType;  // fixed at construction
};

}  // namespace orbitwing
