#pragma once
// A ship the player can fly: its template, pictures, price and the strength of its maximum-power buff.
#include <cstdint>
#include <string>

#include "engine/reflect/Reflector.h"
#include "game/core/CurrencyType.h"

namespace orbitwing {

class ShipCfR {
public:
    // The columns in CSV order.
    void Reflect(eng::Reflector& r) {
        r("id", id);
        r("template", template_);
        r("img", img);
        r("robotImg", robotImg);
        r("skeleton", skeleton);
        r("unlockFee", unlockFee);
        r("currency", currency);
        r("maxRof", maxRof);
        r("maxDmgScale", maxDmgScale);
    }

    int Id() const { return id; }  // ship id; ship n flies weapon behaviour n
    const std::string& Img() const { return img; }  // sprite of the ship
    const std::string& RobotImg() const { return robotImg; }  // sprite of its robot form
    const std::string& Skeleton() const { return skeleton; }  // skeleton shown in previews
    int UnlockFee() const { return unlockFee; }  // price to unlock the ship
    // Asset path of the ship template.
    std::string Template() const { return "Ship/" + template_; }
    // The template name as authored.
    const std::string& TemplateName() const { return template_; }
    // Currency of the fee.
    CurrencyType UnlockCurrency() const { return static_cast<CurrencyType>(currency); }
    // Seconds between shots while the maximum-power buff runs.
    float MaxRof() const { return static_cast<float>(maxRof) / 100.0f; }
    // Damage scale while the maximum-power buff runs.
    float MaxDmgScale() const { return static_cast<float>(maxDmgScale) / 100.0f; }

private:
    // The columns, in CSV order; their meanings are at the getters above.
    int32_t id = 0;
    std::string template_;
    std::string img;
    std::string robotImg;
    std::string skeleton;
    int32_t unlockFee = 0;
    int32_t currency = 0;
    int32_t maxRof = 0;
    int32_t maxDmgScale = 0;
};

}  // namespace orbitwing
