#pragma once
// One hit's damage and who dealt it. Shots carry one record each and hand the same record to every
// target they hit, so a record is shared, never copied per hit.
#include <cstdint>

#include "engine/reflect/Reflector.h"
#include "game/core/DmgSource.h"

namespace orbitwing {

struct DamageInfor {
    int32_t dmg = 0;          // the damage
    int32_t entityId = 0;     // enemy record id, or the boss number, that dealt it
    int32_t entityParam = 0;  // which of its attacks, in the attacker's own numbering
    DmgSource source = DmgSource::EnemyImpact;

    // Fields in order, for templates and copies.
    void Reflect(eng::Reflector& r) {
        r("dmg", dmg);
        r("entityId", entityId);
        r("entityParam", entityParam);
        r("source", source);
    }
};

}  // namespace orbitwing
