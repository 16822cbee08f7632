#pragma once
// The base of the seven ships: a weapon whose damage and fire interval follow the weapon level raised
// on GameGlobalEvent::onCurUpgradeChange, and whose bullet pattern follows the level fired with (the raw
// power count, or 999 during the maximum-power buff). Each ship's template gives its sprites, muzzles
// and effects; the tables give its damage per power level, its highest weapon level per limit level and
// its interval and damage scale per weapon level; the player data gives its power and limit levels and
// its robot's level, followed as the hangar changes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/data/RobotData.h"
#include "game/data/ShipData.h"
#include "game/player/BulletParam.h"
#include "game/player/ShotPattern.h"

namespace orbitwing {

class ShipCfR;
class RobotCfR;
class ShipDamageCfR;
class ShipUpgradeCfR;
class ShipUpgradeInforCfR;
class LocalPool;

class Ship : public eng::Behaviour {
public:
    static constexpr int kBuffLevel = 999;  // the level fired and raised while the buff lasts

    std::string bulletSprite;                         // sprite name of the main bullet
    eng::Ref<eng::Node> muzzle;                       // where the main shots leave from
    std::vector<eng::Ref<eng::ParticleSystem>> boosters;  // engine flames
    eng::Ref<eng::ParticleSystem> mainShootEffect;    // muzzle flash; may be absent
    std::vector<eng::Ref<eng::ParticleSystem>> mainShootImpact;  // impacts of the main shot

    float baseDamage = 0;  // main damage before rounding up
    float rof = 0.1f;      // seconds between main shots
    float fireTime = 0;    // seconds since the last main shot

    const ShipCfR* cfR = nullptr;
    const RobotCfR* robotCfR = nullptr;
    const ShipDamageCfR* damageCfR = nullptr;
    const ShipUpgradeCfR* upgradeCfR = nullptr;
    const ShipUpgradeInforCfR* upgradeInforCfR = nullptr;
    ShipData data;         // the player's power and limit levels of this ship
    RobotData robotData;   // the player's robot of this ship

    std::vector<int> upgradeArr;           // highest weapon level per limit level
    std::shared_ptr<BulletParam> param;    // the main shot
    eng::Ref<eng::skel::SkeletonAnimation> skeAnim;  // the ship's skeleton (its forms)
    std::vector<float> rofs;               // seconds between shots per weapon level
    std::vector<float> dmgScales;          // damage scale per weapon level

    // Tables, player data, the main shot and listeners on the ship's and robot's data; then the
    // ship's own settings. Hides the ship.
    virtual void Setup(const ShipCfR& record);
    // Damage and interval for a weapon level (999: the buff), then the ship's own extras.
    void SetupFromUpgrade(int currentUpgrade);
    // Damage scale and interval of a weapon level; 999 and above take the ship record's buff values.
    float GetCurrentDmgScale(int currentUpgrade) const;
    float GetCurrentRof(int currentUpgrade) const;
    // The highest weapon level at the ship's limit level (the index clamped into the list); 1 without a list.
    virtual int GetMaxUpgrade() const;
    // Fires the pattern of `lv` when the interval has passed since the last main shot.
    virtual void Fire(int lv);
    // The main damage of the ship's power level, before any scale (the list index clamped).
    float Damage() const;
    void Activate();  // shows the ship
    void Deactive();  // hides it

    void OnCreate() override;  // the ship's own creation step (OnAwake)
    void OnUpdate() override;  // the shot timer, then the ship's own per-frame step
    void Reflect(eng::Reflector& r) override;  // the template's fields

protected:
    virtual void OnAwake() {}
    // Each frame after the shot timer.
    virtual void OnShipUpdate() {}
    // Fires one salvo of the pattern of `lv`.
    virtual void Shoot(int lv) = 0;
    // Before the interval test of each Fire.
    virtual void SetupLevel(int /*lv*/) {}
    // After damage and interval were set for a weapon level.
    virtual void ExtraSetupFromUpgrade(int /*currentUpgrade*/) {}
    // The ship's own template fields.
    virtual void ReflectShip(eng::Reflector&) {}

    // The player-bullet pool.
    static LocalPool& Pools();
    // A muzzle's world position and up axis; the ship's own when the muzzle is missing.
    eng::Vec2 MuzzlePos(const eng::Ref<eng::Node>& at) const;
    eng::Vec2 MuzzleUp(const eng::Ref<eng::Node>& at) const;
    // Plays an effect if it is there.
    static void PlayEffect(const eng::Ref<eng::ParticleSystem>& effect);
    // A sound of the sound manager.
    static void PlaySound(const char* name, float volume);
    // A spread salvo of the main shot from the muzzle, with its sound; nothing for a pattern of 0.
    void ShootPattern(const ShotPattern& pattern, const char* sound);
    // One shot of `record` from each of two muzzles along their up axes, their flashes and a sound.
    void ShootPair(const std::shared_ptr<BulletParam>& record, const eng::Ref<eng::Node>& left,
                   const eng::Ref<eng::Node>& right, const eng::Ref<eng::ParticleSystem>& leftFlash,
                   const eng::Ref<eng::ParticleSystem>& rightFlash, const char* sound, float volume);
    // A fresh record set as the main shot is by default (ray 0.1, scale (0.5, -0.5), speed 10, mask 128).
    std::shared_ptr<BulletParam> MakeParam(const std::string& sprite, float scale) const;

private:
    void ListenToData();
};

}  // namespace orbitwing
