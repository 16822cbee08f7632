#pragma once
// One state of a state machine: a plain object created once by its system and reused for every entry.
// Derived states keep a back reference to their system (by convention `sys`) and their own timers.
#include <any>

namespace orbitwing {

class FSMState {
public:
    virtual ~FSMState() = default;
    virtual void OnEnter() {}                           // becomes current
    virtual void OnEnter(const std::any& /*data*/) {}   // becomes current, with an argument
    virtual void OnUpdate() {}                          // each frame while current
    virtual void OnLateUpdate() {}                      // after each frame while current
    virtual void OnFixedUpdate() {}                     // each physics step while current
    virtual void OnExit() {}                            // replaced by another state (or re-entered)
};

}  // namespace orbitwing
