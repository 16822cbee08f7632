#pragma once
// One enemy kind: hit points, template, skin, death burst, shots, chase and what an egg hatches into.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"

namespace orbitwing {

class EnemyCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("hp", hp);
        r("template", template_);
        r("skin", skin);
        r("explodeType", explodeType);
        r("shootCount", shootCount);
        r("isChase", isChase);
        r("spawnId", spawnId);
    }

    int Id() const { return id; }  // enemy id, referenced by wave data
    int Hp() const { return hp; }  // hit points before the level and wave scales
    const std::string& Skin() const { return skin; }  // skin of the duck skeleton; also the EnemySkinColorCf key
    int ExplodeType() const { return explodeType; }  // NormalEnemy_ExplodeType: bullets fired on death
    int ShootCount() const { return shootCount; }  // shot pattern while idling (0: never fires)
    int SpawnId() const { return spawnId; }  // enemy an egg hatches into, 0 for none
    // Asset path of the enemy template.
    std::string Template() const { return "Enemy/" + template_; }
    // The template name as authored.
    const std::string& TemplateName() const { return template_; }
    // The enemy dashes at the player.
    bool IsChase() const { return isChase != 0; }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    int32_t hp = 0;
    std::string template_;
    std::string skin;
    int32_t explodeType = 0;
    int32_t shootCount = 0;
    int32_t isChase = 0;
    int32_t spawnId = 0;
};

}  // namespace orbitwing
