#pragma once
// The common enemy: a skeletal duck that flies in along its path (or falls from the top), idles and
// fires its record's pattern, optionally dashing at the player; it flinches on every hit and always dies
// at 0 hit points, scattering its record's death bullets.
#include <memory>
#include <string>

#include "game/enemy/EnemyDuckAnimSys.h"
#include "game/enemy/EnemyDuckBase_Idle.h"
#include "game/enemy/EnemyDuckBase_Spawn.h"
#include "game/enemy/EnemySkinHandler.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/enemy/NormalEnemyDead.h"
#include "game/player/BulletParam.h"

namespace orbitwing {

class EnemyDuckBase : public NormalEnemyBase {
public:
    using NormalEnemyBase::OnDamage;  // the hit intake stays public beside the death gate below
    eng::Ref<EnemyDuckAnimSys> animSys;
    EnemyDuckBase_Spawn spawn;
    EnemyDuckBase_Idle idle;
    NormalEnemyDead dead;
    eng::Ref<EnemySkinHandler> skinHandler;  // optional
    std::string sprite;                      // sprite name of its shot
    std::shared_ptr<BulletParam> bulletParam;
    std::string deadSprite;                  // sprite name of its death bullets
    std::shared_ptr<BulletParam> deadBulletParam;

    // Falls a quarter faster than asked.
    void Fall(float downSpeed, eng::Vec3 dir) override;
    void Reflect(eng::Reflector& r) override;

protected:
    void ExtraSetup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) override;
    void OnSetEnemyConfig() override;
    // The death gate: the flinch, OnDuckDamage, and always yes.
    bool OnDamage() override;

    // After the path set-up; the special duck finds its bar here.
    virtual void EnemyDuckSetup(const MP_Follower_Data* /*data*/, const PathDic* /*pathDic*/,
                                const Wave_Data* /*wave_Data*/) {}
    // On every accepted hit.
    virtual void OnDuckDamage() {}

private:
    // Shot and death-bullet records as the table gives them: scale, offset, radius and attack number.
    struct ShotLook {
        float scale;
        eng::Vec2 offset;
        float radius;
        int entityParam;
    };
    std::shared_ptr<BulletParam> MakeShot(const std::string& spriteName, const ShotLook& look) const;
    void SetupDuck(bool fromPath);  // the steps shared by both set-ups
};

}  // namespace orbitwing
