#pragma once
// The damage record of an object that hurts the player by touch (an enemy body, a hazard): who it is
// and which attack, as configured in its template. The record is made on first use and the same one is
// handed out afterwards, so a contact allocates nothing.
#include <cstdint>
#include <optional>

#include "engine/object/Behaviour.h"
#include "game/core/DamageInfor.h"

namespace orbitwing {

class DmgInforMono : public eng::Behaviour {
public:
    int32_t entityId = 0;     // enemy record id or boss number
    int32_t entityParam = 0;  // which of its attacks
    DmgSource dmgSource = DmgSource::EnemyImpact;

    // The record, made with the three values above (damage 0) on first use and the same one after.
    DamageInfor& DmgInfor();

    void Reflect(eng::Reflector& r) override;  // entityId, entityParam, dmgSource

private:
    std::optional<DamageInfor> infor_;
};

}  // namespace orbitwing
