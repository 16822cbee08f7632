#pragma once
// A spinning blade on an armoured hub. It shows one of its hub bodies (with that body's glow colour) and
// one of its two blades; the blade turns all the time; once its wave idles it, it drops a shot now and
// then.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemy/EnemySaw_Idle.h"
#include "game/enemy/EnemySaw_Spawn.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/enemy/NormalEnemyDead.h"

namespace orbitwing {

class EnemySaw : public NormalEnemyBase {
public:
    EnemySaw_Spawn spawn;
    EnemySaw_Idle idle;
    NormalEnemyDead dead;
    eng::Ref<eng::SpriteRenderer> mainR;  // the hub body
    eng::Ref<eng::SpriteRenderer> sawR;   // the blade, on a node of its own that turns
    eng::Ref<eng::ParticleSystem> glow;
    std::vector<std::string> mains;       // hub body sprites
    std::vector<std::string> saws;        // blade sprites; the first two are used
    std::vector<eng::Color> colors;       // glow colour of each body
    std::vector<std::shared_ptr<const eng::Sprite>> mainSprites;  // `mains` and `saws`, drawn at set-up
    std::vector<std::shared_ptr<const eng::Sprite>> sawSprites;
    float rotateSpeed = 180;              // blade, degrees per second
    int dir = 1;                          // 1 counter-clockwise, -1 clockwise

    // Shows body i, blade i mod 2 and glow colour i (appearance); parts whose list is short keep theirs.
    void ShowLook(int i);

    void Reflect(eng::Reflector& r) override;

protected:
    void ExtraSetup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) override;
    void OnSetEnemyConfig() override { ExtraSetup(nullptr, nullptr, nullptr); }
    void ExtraUpdate() override;  // turns the blade
};

}  // namespace orbitwing
