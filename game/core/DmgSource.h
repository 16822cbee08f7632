#pragma once
// What kind of enemy attack a damage record came from (reported when the player dies).
namespace orbitwing {

enum class DmgSource : int {
    EnemyImpact = 0,      // touching an enemy body or hazard
    EnemyProjectile = 1,  // an enemy's shot
    Boss = 2,             // touching a boss
    BossSkill = 3,        // a boss attack
};

}  // namespace orbitwing
