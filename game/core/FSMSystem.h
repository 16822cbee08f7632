#pragma once
// A component that runs exactly one current state and forwards the per-frame calls to it, then to its
// own OnSystem... hooks (the system's code that runs whatever the state).
#include <any>
#include <string>

#include "engine/object/Behaviour.h"
#include "game/core/FSMState.h"

namespace orbitwing {

class FSMSystem : public eng::Behaviour {
public:
    // Room for the state names up front, so that entering a state allocates nothing in battle (a pooled
    // enemy enters its spawn state for the first time when it is first used, long after its creation).
    FSMSystem() { state.reserve(kStateNameRoom); }
    // Exits the current state (even when it is newState) and enters newState at once.
    void GotoState(FSMState* newState);
    void GotoState(FSMState* newState, const std::any& data);

    FSMState* currentState = nullptr;
    std::string state;  // type name of the current state, for debugging

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

protected:
    virtual void OnSystemUpdate() {}
    virtual void OnSystemLateUpdate() {}
    virtual void OnSystemFixedUpdate() {}

private:
    static constexpr size_t kStateNameRoom = 47;  // longer names still work, allocating on first entry

    void Switch(FSMState* newState);
};

}  // namespace orbitwing
