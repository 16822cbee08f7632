#pragma once
// The player's side of a test battle: a player object with the weapon, the form animator, the shield,
// the rocket launcher and the boosters, and the seven ships built from their templates under it.
#include <array>

#include "engine/scene/ObjectBuilder.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/IPlayerMaster.h"
#include "game/player/PlayerShoot.h"
#include "game/player/ShipAnimSys.h"
#include "tests/game/player/BattleTestWorld.h"

namespace orbitwing::test {

class PlayerRig : public IPlayerMaster {
public:
    eng::Node* player = nullptr;
    PlayerShoot* shoot = nullptr;
    ShipAnimSys* anim = nullptr;
    BoosterProcessor* boosters = nullptr;
    Player_SUpgrade* buff = nullptr;
    std::array<Ship*, 8> ships{};  // by id, 1..7

    explicit PlayerRig(eng::Vec2 at = {0, -3}) {
        player = &eng::Node::Create("Player");
        player->setLayer(6);
        player->transform().SetPosition({at, 0});
        eng::Node& aura = eng::Node::Create("BuffAura", player);
        auto& auraPar = aura.AddComponent<eng::ParticleSystem>();
        auraPar.settings.main.playOnAwake = false;
        buff = &aura.AddComponent<Player_SUpgrade>();
        buff->master = &auraPar;
        buff->pars = {&auraPar};
        for (int i = 1; i <= 7; ++i) buff->colors.push_back({0.1f * static_cast<float>(i), 0.5f, 1, 1});
        shoot = &player->AddComponent<PlayerShoot>();
        anim = &player->AddComponent<ShipAnimSys>();
        boosters = &player->AddComponent<BoosterProcessor>();
        shoot->Setup(this);
        anim->Setup(this);
        for (int id = 1; id <= 7; ++id) {
            const ShipCfR* record = ConfigManager::ins().ship.Get(id);
            eng::Node* n = eng::Instantiate(record->Template(), player);
            EXPECT_NE(n, nullptr) << record->Template();
            if (!n) continue;
            ships[static_cast<size_t>(id)] = n->GetComponent<Ship>();
            ships[static_cast<size_t>(id)]->Setup(*record);
        }
    }
    PlayerShoot* GetPlayerShoot() override { return shoot; }
    BoosterProcessor* GetBoosterProcessor() override { return boosters; }

    // Flies ship `id` with the power count `count` (raised as the game does), its timers ready to fire.
    Ship& Fly(int id, int count) {
        Ship& s = *ships[static_cast<size_t>(id)];
        shoot->ChangeShip(&s);
        anim->RestartCurStage();
        shoot->curUpgrade = count - 1;
        shoot->Upgrade();
        s.fireTime = 100;
        return s;
    }
};

}  // namespace orbitwing::test
