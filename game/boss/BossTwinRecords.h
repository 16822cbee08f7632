#pragma once
// The two bullet records of bosses 9 and 10, shared by all their attacks: each attack writes its own
// attack numbers into both on entry, so what hit the player names the attack.
#include <memory>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/boss/BossBullet.h"

namespace orbitwing {

struct BossTwinRecords {
    std::string sprite1;                  // the orbs' look
    std::string sprite2;                  // the needles' look
    std::shared_ptr<BulletParam> param1;  // orbs
    std::shared_ptr<BulletParam> param2;  // needles

    // Both records, for boss `entityId`, attack number 1 until an attack writes its own.
    void Build(int entityId, const BossBullet::Kind& kind1, const BossBullet::Kind& kind2) {
        param1 = BossBullet::Make(sprite1, kind1, entityId, 1);
        param2 = BossBullet::Make(sprite2, kind2, entityId, 1);
    }
    // An attack's own numbers, written into both records.
    void Mark(int entityParam1, int entityParam2) {
        if (param1) param1->dmgInfor.entityParam = entityParam1;
        if (param2) param2->dmgInfor.entityParam = entityParam2;
    }
    void Reflect(eng::Reflector& r) {
        r("sprite1", sprite1);
        r("sprite2", sprite2);
    }
};

}  // namespace orbitwing
