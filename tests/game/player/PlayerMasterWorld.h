#pragma once
// A battle for the player controller: the battle field of BattleTestWorld, a level controller that
// records what the player asks of it, a UI root whose battle HUD and revive offer are stand-ins that
// fade like the real ones, the enemy effects' blast pool, the pickup pools, and the player built from
// its template. Hazards on layer 9 hurt the ship by touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Node.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/DmgInforMono.h"
#include "game/core/ILevelFlow.h"
#include "game/enemy/EnemyVFX.h"
#include "game/fx/ParticlePlayer.h"
#include "game/player/PickupPool.h"
#include "game/player/PlayerDetect.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerRocketLauncher.h"
#include "game/player/PlayerShield.h"
#include "game/player/PlayerShoot.h"
#include "game/player/ShipAnimSys.h"
#include "game/ui/BaseViewAnimation.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "tests/game/player/BattleTestWorld.h"

namespace orbitwing::test {

// A level controller that answers with set values and records the player's calls.
class FakeLevelFlow : public ILevelFlow {
public:
    int life = 3;                    // GetLife's answer
    bool isWin = false;
    int firstWaves = 0;              // StartFirstWave calls
    std::vector<DamageInfor> deaths;  // TrackPlayerDead calls
    std::vector<int> empty;

    FakeLevelFlow() { ILevelFlow::SetCurrent(this); }
    ~FakeLevelFlow() override {
        if (ILevelFlow::Current() == this) ILevelFlow::SetCurrent(nullptr);
    }
    void StartFirstWave() override { ++firstWaves; }
    float GetLevelHPScale() override { return 1; }
    float GetWaveHPScale() override { return 1; }
    float GetBossCombatScale() override { return 1; }
    float GetEnemyCombatScale() override { return 1; }
    const std::vector<int>& GetLootTable() override { return empty; }
    int GetLife() override { return life; }
    void TrackPlayerDead(const DamageInfor& infor) override { deaths.push_back(infor); }
    bool IsWin() const override { return isWin; }
    void SetWin(bool value) override { isWin = value; }
};

// The battle HUD's place in the view manager.
class StandInIngameView : public BaseView {};

// The revive offer's place in the dialog manager: Grant() is its paid revive.
class StandInReviveDialog : public BaseDialog {
public:
    void Grant() {
        PlayerStat& stat = PlayerMaster::ins().stat;
        stat.SetLife(stat.Life() + 1);
        DialogManager::ins().HideDialog(DialogIndex::REVIVE);
    }
};

class PlayerMasterWorld : public BattleTestWorld {
public:
    FakeLevelFlow flow;
    PlayerMaster* master = nullptr;
    StandInReviveDialog* revive = nullptr;
    EnemyVFX* vfx = nullptr;
    std::vector<LoseParam> losses;  // onLose, in order
    std::vector<WinParam> wins;     // onWin, in order

    PlayerMasterWorld() {
        eng::Node& ui = eng::Node::Create("UI");
        ui.AddComponent<eng::UiRect>();
        ui.AddComponent<eng::Canvas>();
        ViewManager& views = ui.AddComponent<ViewManager>();
        DialogManager& dialogs = ui.AddComponent<DialogManager>();
        Panel<StandInIngameView>(ui, "IngameView").viewIndex = ViewIndex::IngameView;
        revive = &Panel<StandInReviveDialog>(ui, "ReviveDialog");
        revive->dialogIndex = DialogIndex::REVIVE;
        views.Init();
        dialogs.Init();

        eng::Node& fx = eng::Node::Create("EnemyVFX");
        vfx = &fx.AddComponent<EnemyVFX>();
        eng::Node& blast = eng::Node::Create("Blast", &fx);
        blast.AddComponent<eng::ParticleSystem>().settings.main.playOnAwake = false;
        blast.AddComponent<ParticlePlayer>();
        blast.SetActive(false);
        vfx->subBossDeadPool = TK_Local_Pool<ParticlePlayer>(blast, 3, &fx);

        eng::Node::Create("PickupPool").AddComponent<PickupPool>();
        eng::Node* player = eng::Instantiate("Player/Player");
        EXPECT_NE(player, nullptr);
        master = player ? player->GetComponent<PlayerMaster>() : nullptr;
        EXPECT_NE(master, nullptr);
        GameGlobalEvent::onLose.Subscribe([this](LoseParam p) { losses.push_back(p); });
        GameGlobalEvent::onWin.Subscribe([this](WinParam p) { wins.push_back(p); });
        host().Frame();
    }

    PlayerMaster& pm() { return *master; }
    bool In(const FSMState& s) const { return master->currentState == &s; }
    // Starts a battle and runs it until the ship is in free play (the shield still up).
    void FlyIn() {
        master->StartGame();
        EXPECT_TRUE(host().Until([&] { return In(master->idleState); }, 600)) << master->state;
    }
    // ... and until the fly-in's shield is down.
    void FlyInUnshielded() {
        FlyIn();
        EXPECT_TRUE(host().Until([&] { return !master->shield->IsShield(); }, 600));
    }
    // A hazard touching point `at` on layer 9 that names its attacker.
    eng::Node& Hazard(eng::Vec2 at, int entityId = 7, int entityParam = 2) {
        eng::Node& n = eng::Node::Create("hazard");
        n.setLayer(9);
        n.transform().SetPosition({at, 0});
        n.AddComponent<eng::CircleCollider2D>().setRadius(0.1f);
        DmgInforMono& d = n.AddComponent<DmgInforMono>();
        d.entityId = entityId;
        d.entityParam = entityParam;
        d.dmgSource = DmgSource::EnemyProjectile;
        return n;
    }
    // Frames until the next contact sweep has run.
    void Sweep() { host().Frame(4); }
    // Blasts playing now.
    int LiveBlasts() {
        int n = 0;
        for (const eng::Ref<ParticlePlayer>& p : vfx->subBossDeadPool.list())
            if (p && p->node().activeInHierarchy()) ++n;
        return n;
    }

private:
    template <class T>
    T& Panel(eng::Node& root, const char* name) {
        eng::Node& n = eng::Node::Create(name, &root);
        n.AddComponent<eng::UiRect>();
        n.AddComponent<eng::CanvasGroup>();
        auto& anim = n.AddComponent<BaseViewAnimation>();
        anim.fadeInTime = 0.3f;
        anim.fadeOutTIme = 0.2f;
        return n.AddComponent<T>();
    }
};

}  // namespace orbitwing::test
