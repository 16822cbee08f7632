#pragma once
// Boss 2's missile volleys: the racks fill, the left missiles launch at the player at
// `waitTime` + `timeAttackAnim`, the right ones 1.34 s later; each flies straight on where it was aimed.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflector.h"
#include "game/boss/BossAttack.h"
#include "game/boss/Boss_2_Skill_2_Projectile.h"

namespace orbitwing {

class Boss_2;

class Boss_2_Skill_2 : public BossAttackOf<Boss_2> {
public:
    static constexpr float kRackGap = 1.34f;  // between the two volleys (the length of a rack's animation)

    eng::Ref<eng::Node> parent;             // the racks the missiles hang on while waiting
    eng::Ref<eng::AudioSource> loop;        // the racks' hum
    eng::Ref<eng::AudioSource> fire;        // a launch
    std::vector<eng::Vec3> localPointsLeft;
    std::vector<eng::Vec3> localPointsRight;
    std::vector<eng::Ref<Boss_2_Skill_2_Projectile>> projectilesLeft;
    std::vector<eng::Ref<Boss_2_Skill_2_Projectile>> projectilesRight;
    float timeCount = 0;
    float waitTime = 1;
    float timeAttackAnim = 0.8f;
    float timeAttackLeft = 0;
    float timeAttackRight = 0;
    float timeToIdle = 0;
    bool isAnim = false;
    bool isLeftAttack = false;
    bool isRightAttack = false;

    const char* Name() const override { return "Boss_2_Skill_2"; }
    // Once: the volley times, and every missile's rack point; the missiles leave the boss, put away.
    void Setup();
    void Reflect(eng::Reflector& r);

protected:
    eng::Routine Run() override;

private:
    void Rack(std::vector<eng::Ref<Boss_2_Skill_2_Projectile>>& missiles, const std::vector<eng::Vec3>& points);
    void Launch(std::vector<eng::Ref<Boss_2_Skill_2_Projectile>>& missiles);
};

}  // namespace orbitwing
