#pragma once
// The HUD's bomb button: launches the atom rocket once per battle when the rocket booster is in use.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/core/IResetable.h"
#include "game/player/RocketBooster.h"

namespace orbitwing {

class IPlayerMaster;

class PlayerRocketLauncher : public eng::Behaviour, public IResetable {
public:
    eng::Ref<RocketBooster> rocket;
    bool isBoosterUsed = false;  // the rocket was launched this battle
    IPlayerMaster* sys = nullptr;

    // Answers the HUD's bomb button when the rocket booster is in use.
    void Setup(IPlayerMaster* master);
    void Fire();        // once per battle
    void PlayRocket();  // no once rule
    void OnReset() override;  // the once mark cleared, the rocket idle

    void Reflect(eng::Reflector& r) override;  // rocket
};

}  // namespace orbitwing
