#pragma once
// The spawn state every normal enemy's own derives from (T: the enemy class). Entered without data it
// appears and goes idle; entered with data it starts its path follower, showing the render only on the
// first move (so an enemy waiting out its first delay stays invisible), and tells OnEndFollow once when
// the path ends.
#include <any>

#include "engine/object/Node.h"
#include "game/core/FSMState.h"

namespace orbitwing {

template <class T>
class NormalEnemySpawn : public FSMState {
public:
    T* sys = nullptr;
    bool isEndFollow = false;
    bool isFollow = false;

    void OnEnter() override {
        OnEntering();
        OnEnterNothing();
    }
    void OnEnter(const std::any&) override {
        OnEntering();
        isEndFollow = false;
        if (sys->follower) {
            T* owner = sys;
            sys->follower->StartFollow([owner] {
                if (owner->render) owner->render->SetActive(true);
            });
        }
        isFollow = true;
    }
    void OnUpdate() override {
        if (isFollow && !isEndFollow && (!sys->follower || !sys->follower->IsFollow())) {
            isEndFollow = true;
            OnEndFollow();
        }
    }
    void OnExit() override { isFollow = false; }

protected:
    // First, in either form of entry.
    virtual void OnEntering() {}
    // Appears and goes idle.
    virtual void OnEnterNothing() {
        sys->node().SetActive(true);
        sys->ToIdle();
    }
    // Once, when the path has ended.
    virtual void OnEndFollow() {}
};

}  // namespace orbitwing
