#pragma once
// A component with an enabled flag, lifecycle hooks and timed routines.
//
// Lifecycle: OnCreate once when its node is first active in the hierarchy (inside AddComponent or
// Instantiate when it already is), then OnEnable; OnStart before its first physics step or frame;
// OnUpdate / OnLateUpdate / OnFixedUpdate while active and enabled; OnDisable when it stops being
// active and enabled; OnDestroy at the end of the frame it was destroyed in.
#include <cstdint>
#include <type_traits>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace eng {

enum HookBits : uint32_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Active in the hierarchy, enabled and not destroyed.
    bool isActiveAndEnabled() const { return effective_; }

    // Runs the routine at once up to its first wait; it then belongs to this behaviour and ends when the
    // behaviour's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    uint32_t hookMask() const { return hookMask_; }
    int executionOrder() const { return executionOrder_; }
    uint64_t serial() const { return serial_; }

private:
    friend class World;
    friend class Node;
    friend class ComponentRegistry;
    friend class ObjectBuilder;

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool effective_ = false;       // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    bool disablePending_ = false;  // destroyed while enabled: OnDisable runs at the flush
    uint32_t hookMask_ = 0;
    int executionOrder_ = 0;
    uint64_t serial_ = 0;
    int routineCount_ = 0;         // live routines owned by this behaviour
    friend class RoutineScheduler;
};

namespace detail {
template <class T>
concept HasExecutionOrder = requires { T::kExecutionOrder; };

// Which per-frame hooks T overrides: only those put it in that hook's dispatch list.
template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t m = 0;
    if (!std::is_same_v<decltype(&T::OnUpdate), void (Behaviour::*)()>) m |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::OnLateUpdate), void (Behaviour::*)()>) m |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Behaviour::*)()>) m |= kHookFixedUpdate;
    return m;
}
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (HasExecutionOrder<T>) return T::kExecutionOrder;
    else return 0;
}
}  // namespace detail

}  // namespace eng
