#pragma once
// Boss 1, the green scout: a random spray, then fans, in turn.
#include "engine/object/Ref.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossBase.h"
#include "game/boss/Boss_1_Shoot_1.h"
#include "game/boss/Boss_1_Shoot_2.h"

namespace orbitwing {

class Boss_1 : public BossBase {
public:
    Boss_1_Shoot_1 shoot1;
    Boss_1_Shoot_2 shoot2;
    eng::Ref<BossAnim> anim;  // its rig: the spray sweeps the nose gun, the fans spread the pods

    void Reflect(eng::Reflector& r) override;  // the frame's fields, shoot1, shoot2

protected:
    void OnSetup() override;  // shoot1, shoot2, the animation
};

}  // namespace orbitwing
