/*
 * Connects the bomb event to the rocket: the subscription made in Setup leads to Fire, which
 * passes the once check and hands over to PlayRocket, until OnReset allows another launch.
 */
#include "game/player/PlayerRocketLauncher.h"

#include "engine/reflect/ComponentRegistry.h"
#include "game/core/GameGlobalEvent.h"
#include "game/player/BoosterProcessor.h"
#include "game/player/IPlayerMaster.h"

namespace orbitwing {

ENG_COMPONENT(PlayerRocketLauncher);

void PlayerRocketLauncher::Setup(IPlayerMaster* master) {
    sys = master;
    GameGlobalEvent::onActivateBomb.Subscribe(*this, [this] {
        // Looked up at each press, so a booster chosen after Setup still counts; without a
        // controller nothing fires.
        BoosterProcessor* boosters = sys ? sys->GetBoosterProcessor() : nullptr;
        if (boosters && boosters->IsRocket()) Fire();
    });
}

void PlayerRocketLauncher::Fire() {
    if (isBoosterUsed) return;
    isBoosterUsed = true;
    PlayRocket();
}

void PlayerRocketLauncher::PlayRocket() {
    if (rocket) rocket->Fire();
}

void PlayerRocketLauncher::OnReset() {
    isBoosterUsed = false;
    if (rocket) rocket->OnReset();
}

void PlayerRocketLauncher::Reflect(eng::Reflector& r) { r("rocket", rocket); }

}  // namespace orbitwing
