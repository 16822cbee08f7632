#pragma once
// Picks the skin of an enemy's skeleton from its table record.
#include "engine/base/Rng.h"
#include "engine/object/Behaviour.h"
#include "game/config/EnemyCfR.h"

namespace orbitwing {

class EnemyDuckAnimSys;

class EnemySkinHandler : public eng::Behaviour {
public:
    // Applies the skin the record names (or picks one) to animSys's skeleton.
    virtual void HandleSkin(EnemyDuckAnimSys& animSys, const EnemyCfR& cfR) = 0;

protected:
    // Skins are cosmetic: they draw from a stream of their own, never the gameplay one.
    static eng::Rng& CosmeticRng();
};

}  // namespace orbitwing
