#include "game/player/PlayerMaster.h"

// A stand-in while the life cycle is built: the controller's fields and calls exist so enemies, waves
// and bosses can reach the player; the states come next.
namespace orbitwing {

void PlayerMaster::OnAwake() {}
void PlayerMaster::StartGame() {}
void PlayerMaster::OnReset() {}
void PlayerMaster::DisableAllShip() {}
void PlayerMaster::Win(bool) {}
void PlayerMaster::ToBuffer() {}
void PlayerMaster::ToEmpty() {}
Ship* PlayerMaster::CurrentShip() { return nullptr; }
void PlayerMaster::OnDamage(const DamageInfor&) {}
void PlayerMaster::OnUpgrade() {}
void PlayerMaster::BuffMaxUpgrade() {}
void PlayerMaster::OnChangeShip(int) {}

}  // namespace orbitwing
