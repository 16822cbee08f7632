#pragma once
// A headless battle field for the player's gear: the shipped tables and a new player's data, the battle
// camera (10 units high, 5.625 across, centred on the origin), the shared pools, and stand-in enemies
// on layer 7 that count the damage they take.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/object/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestHost.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameGlobalEvent.h"
#include "game/core/GameGlobalParam.h"
#include "game/core/QCameraExt.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SFXManager.h"
#include "game/fx/SpriteRecipes.h"
#include "game/enemy/EnemyBase.h"
#include "game/mission/Mission.h"
#include "game/mission/MissionMaster.h"
#include "game/player/LocalPool.h"

namespace orbitwing::test {

// An enemy of the tests: counts hits and damage, dies into a state that hides it.
class StandInEnemy : public EnemyBase {
public:
    using EnemyBase::OnDamage;
    int32_t cap = INT32_MAX;  // its MaxDamageReceive
    bool gate = true;         // the death gate's answer
    int hits = 0;
    int64_t damage = 0;

    // Hides the enemy when it dies, as a normal enemy's dead state does.
    struct Dead : FSMState {
        StandInEnemy* sys = nullptr;
        void OnEnter() override { sys->node().SetActive(false); }
    } dead;

    void OnCreate() override {
        dead.sys = this;
        deadState = &dead;
    }
    int32_t MaxDamageReceive() override { return cap; }
    void OnDamage(const DamageInfor& infor) override {
        if (!IsDeath() && !Invulnerable()) {
            ++hits;
            damage += infor.dmg;
        }
        EnemyBase::OnDamage(infor);
    }

protected:
    bool OnDamage() override { return gate; }
};

// Counts the mission events of one kind that reach the mission master.
class CountingMission : public Mission {
public:
    explicit CountingMission(MissionKind kind) : Mission(kind) { MissionMaster::ins().AddMission(kind, this); }
    int count = 0;
    std::string GetDescription() override { return {}; }
    bool CheckStopReceive() override { return false; }
    void OnReceiveParam(const MissionParam&) override { ++count; }
    void OnGo() override {}
    bool CanGo() override { return false; }
};

class BattleTestWorld {
public:
    BattleTestWorld() : host_(Options()) {
        GameGlobalEvent::ClearAll();
        GameGlobalParam::ResetToStartValues();
        EXPECT_TRUE(ConfigManager::ins().LoadAll(*host_.engine().platform().files)) << ConfigManager::ins().error();
        DataAPIController::ins().InitData({});
        eng::Node& cam = eng::Node::Create("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        cam.AddComponent<QCameraExt>();
        eng::Node::Create("LocalPool").AddComponent<LocalPool>();
        SpriteRecipes::RegisterAll(host_.engine().renderSystem().sprites().catalogue());
        SFXManager::ins();  // the game's sounds, in the clip catalogue before templates name them
    }

    eng::test::Host& host() { return host_; }
    LocalPool& pools() { return LocalPool::ins(); }

    // A stand-in enemy with a box collider of `size` at pos, on layer 7.
    StandInEnemy& Enemy(eng::Vec2 pos, int32_t hp = 1000, eng::Vec2 size = {0.5f, 0.5f}) {
        eng::Node& n = eng::Node::Create("enemy");
        n.setLayer(7);
        n.transform().SetPosition({pos, 0});
        n.AddComponent<eng::BoxCollider2D>().setSize(size);
        StandInEnemy& e = n.AddComponent<StandInEnemy>();
        e.hp = e.maxHp = hp;
        return e;
    }
    // Live bullets of a pool.
    static std::vector<Bullet*> Live(TK_Local_Pool<Bullet>& pool) {
        std::vector<Bullet*> out;
        for (const eng::Ref<Bullet>& b : pool.list())
            if (b && b->node().activeInHierarchy()) out.push_back(b.get());
        return out;
    }
    // Effect items playing now.
    int LiveEffects() {
        int n = 0;
        for (const eng::Ref<VFXItem>& v : pools().vfx.list())
            if (v && v->node().activeInHierarchy()) ++n;
        return n;
    }

private:
    static eng::test::HostOptions Options() {
        eng::test::HostOptions o;
        o.assetRoot = ORBITWING_ASSET_ROOT;
        return o;
    }
    eng::test::Host host_;
};

}  // namespace orbitwing::test
