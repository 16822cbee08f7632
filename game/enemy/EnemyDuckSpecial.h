#pragma once
// The special duck: a bigger duck with its own hit-point bar that fires every 4 s at any difficulty.
#include "game/enemy/EnemyDuckBase.h"
#include "game/ui/SpriteProgressBar.h"

namespace orbitwing {

class EnemyDuckSpecial : public EnemyDuckBase {
public:
    static constexpr float kRof = 4;  // seconds between shots, whatever the combat scale
    eng::Ref<SpriteProgressBar> hpBar;

protected:
    void EnemyDuckSetup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) override;
    void OnDuckDamage() override;  // the bar follows the hit points
};

}  // namespace orbitwing
