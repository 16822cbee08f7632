#pragma once
// The recipe groups the catalogue is assembled from, one source file each.
#include <vector>

#include "game/fx/SoundRecipe.h"

namespace orbitwing {

void AddWeaponSounds(std::vector<SoundRecipe>& out);   // the ships' shots
void AddBattleSounds(std::vector<SoundRecipe>& out);   // player, pickups, explosions, enemy deaths
void AddBossSounds(std::vector<SoundRecipe>& out);     // boss growls, attacks, alerts
void AddUiSounds(std::vector<SoundRecipe>& out);       // menus, results, wheel and boxes
void AddTemplateClips(std::vector<SoundRecipe>& out);  // clips held by object templates (hums, boss parts)
void AddMusicLoops(std::vector<SoundRecipe>& out);     // bgMenu and bgGame

}  // namespace orbitwing
