#pragma once
// An enemy for the wave tests, standing in for the game's normal enemies: it owns a Follower, its spawn
// state starts the follower and shows its render child on the first move, its idle state just idles,
// and its dead state hides it. Its template is "Enemy/test_duck" in the test assets.
#include <any>

#include "game/enemy/EnemyBase.h"
#include "game/wave/path/Follower.h"

namespace orbitwing::test {

class TestDuck : public EnemyBase {
public:
    // Follows its path when entered with data; otherwise shows itself and idles.
    struct Spawn : FSMState {
        TestDuck* sys = nullptr;
        bool isFollow = false;
        bool isEndFollow = false;
        int endFollowCount = 0;  // OnEndFollow ran
        void OnEnter() override;
        void OnEnter(const std::any& data) override;
        void OnUpdate() override;
        void OnExit() override { isFollow = false; }
    } spawn;
    struct Idle : FSMState {
        int entered = 0;
        void OnEnter() override { ++entered; }
    } idle;
    struct Dead : FSMState {
        TestDuck* sys = nullptr;
        void OnEnter() override { sys->node().SetActive(false); }
    } dead;

    TestDuck();
    Follower* follower();                             // the follower beside it
    int32_t MaxDamageReceive() override { return hp; }
};

}  // namespace orbitwing::test
