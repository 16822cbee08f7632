#pragma once
// A scene singleton: one component of type T, found or made on first use through ins().
// At creation it records itself as the instance and calls OnAwake(), where subclasses set up.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonLookup.h"

namespace orbitwing {

template <class T>
class SingletonMono : public eng::Behaviour {
public:
    // The instance: the recorded one while its object lives; else the first T in the loaded scenes,
    // inactive objects included; else a new object named after T with a T added.
    static T& ins() { return FindOrMakeSingleton(instance_, true); }
    // The instance if one exists now, without finding or making one.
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
