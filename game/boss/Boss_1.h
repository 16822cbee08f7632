#pragma once
// Boss 1, the green scout: a random spray, then fans, in turn.
#include "game/boss/BossBase.h"
#include "game/boss/Boss_1_Shoot_1.h"
#include "game/boss/Boss_1_Shoot_2.h"

namespace orbitwing {

class Boss_1 : public BossBase {
public:
    Boss_1_Shoot_1 shoot1;
    Boss_1_Shoot_2 shoot2;

    void Reflect(eng::Reflector& r) override;  // the frame's fields, shoot1, shoot2

protected:
    void OnSetup() override;  // shoot1, shoot2
};

}  // namespace orbitwing
