/*
 * Settles the chosen boosters at the start of a battle: Setup turns the shared id list into flags,
 * spends the entries and empties the list. PM_Start calls it on entry and reads the flags right
 * after.
 */
#include "game/player/BoosterProcessor.h"

#include <algorithm>

#include "engine/reflect/ComponentRegistry.h"
#include "game/config/ConfigManager.h"
#include "game/core/BoosterType.h"
#include "game/core/GameGlobalParam.h"
#include "game/data/DataAPIController.h"
#include "game/mission/MissionEvent.h"

namespace orbitwing {

ENG_COMPONENT(BoosterProcessor);

void BoosterProcessor::Setup() {
    std::vector<int>& used = GameGlobalParam::USED_BOOSTER;
    auto has = [&](BoosterType t) { return std::find(used.begin(), used.end(), static_cast<int>(t)) != used.end(); };
    isUpgrade = has(BoosterType::UPGRADE);
    isBuff = has(BoosterType::BUFF);
    isLife = has(BoosterType::LIFE);
    isRocket = has(BoosterType::ROCKET);
    isShield = has(BoosterType::SHIELD);
    DataAPIController* api = DataAPIController::instanceOrNull();
    // Runs per entry, so an id listed twice is reported and spent twice though its flag is just
    // on. Without a data controller the missions still count the use.
    for (int id : used) {
        MissionEvent::UseBooster();
        if (api) api->UseBooster(id);
    }
    // Only change-ship records name a ship; another kind's parameter is never taken for one.
    if (ConfigManager* config = ConfigManager::instanceOrNull())
        if (const BoosterCfR* pass = config->booster.GetChangeShipBooster(GameGlobalParam::START_SHIP()))
            if (api) api->UseBooster(pass->Id());
    // Cleared last, since the flags and the spending above read this same list.
    used.clear();
}

void BoosterProcessor::OnReset() {
    isUpgrade = isBuff = isLife = isRocket = isShield = false;
}

}  // namespace orbitwing
