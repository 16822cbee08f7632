#pragma once
// Something shots and the atom rocket can hurt: enemies, bosses and the player's ship.
#include <cstdint>

#include "game/core/DamageInfor.h"

namespace orbitwing {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // Takes one hit; the record is shared with the shot and must not be kept.
    virtual void OnDamage(const DamageInfor& infor) = 0;
    // The most damage one area hit (the atom rocket) may deal to this target.
    virtual int32_t MaxDamageReceive() = 0;
};

}  // namespace orbitwing
