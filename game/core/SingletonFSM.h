#pragma once
// A state machine that is also a scene singleton (the battle controller, the player). Unlike
// SingletonMono, ins() ignores inactive objects and makes a fresh one instead.
#include "engine/object/Ref.h"
#include "game/core/FSMSystem.h"
#include "game/core/SingletonLookup.h"

namespace orbitwing {

template <class T>
class SingletonFSM : public FSMSystem {
public:
    static T& ins() { return FindOrMakeSingleton(instance_, false); }
    static T* instanceOrNull() { return instance_.get(); }

    void OnCreate() override {
        instance_ = static_cast<T*>(this);
        OnAwake();
    }

protected:
    virtual void OnAwake() {}

private:
    static inline eng::Ref<T> instance_;
};

}  // namespace orbitwing
