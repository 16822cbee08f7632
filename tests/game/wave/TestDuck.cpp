#include "tests/game/wave/TestDuck.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing::test {

ENG_COMPONENT(TestDuck);

// The states are wired at construction: a wave spawns its enemies while they still wait inactive, before
// any creation hook has run.
TestDuck::TestDuck() {
    spawn.sys = this;
    dead.sys = this;
    spawnState = &spawn;
    idleState = &idle;
    deadState = &dead;
}

Follower* TestDuck::follower() { return node().GetComponent<Follower>(); }

void TestDuck::Spawn::OnEnter() {
    sys->node().SetActive(true);
    sys->ToIdle();
}

void TestDuck::Spawn::OnEnter(const std::any& /*data*/) {
    isEndFollow = false;
    if (!sys->render) sys->render = sys->node().FindChild("Render");
    eng::Ref<eng::Node> shown = sys->render;
    sys->follower()->StartFollow([shown] {
        if (eng::Node* r = shown.get()) r->SetActive(true);
    });
    isFollow = true;
}

void TestDuck::Spawn::OnUpdate() {
    if (isFollow && !sys->follower()->IsFollow() && !isEndFollow) {
        isEndFollow = true;
        ++endFollowCount;
    }
}

}  // namespace orbitwing::test
