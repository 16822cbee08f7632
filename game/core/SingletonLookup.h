#pragma once
// The lookup both singleton kinds share: the recorded instance while its object lives, else the first T
// in the loaded scenes, else a new object named after T with a T added.
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/scene/World.h"
#include "game/core/TypeNames.h"

namespace orbitwing {

template <class T>
T& FindOrMakeSingleton(eng::Ref<T>& instance, bool includeInactive) {
    if (T* t = instance.get()) return *t;
    if (T* found = eng::World::Current().FindFirst<T>(includeInactive)) {
        instance = found;
        return *found;
    }
    eng::Node& node = eng::Node::Create(FullTypeName<T>());
    T& made = node.AddComponent<T>();
    instance = &made;
    return made;
}

}  // namespace orbitwing
