#pragma once
// A state machine that is also a scene singleton (the battle controller, the player). Unlike
// SingletonMono, ins() ignores inactive objects and makes a fresh one instead.
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/scene/World.h"
#include "game/core/FSMSystem.h"
#include "game/core/TypeNames.h"

namespace orbitwing {

template <class T>
class SingletonFSM : public FSMSystem {
public:
    static T& ins() {
        if (T* t = instance_.get()) return *t;
        if (T* found = eng::World::Current().FindFirst<T>(false)) {
            instance_ = found;
            return *found;
        }
        eng::Node& node = eng::Node::Create(FullTypeName<T>());
        T& made = node.AddComponent<T>();
        instance_ = &made;
        return made;
    }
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
