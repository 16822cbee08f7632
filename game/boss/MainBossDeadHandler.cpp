/*
 * Stages a boss's death in two parts: BossDead freezes the game, shows the first blast and returns
 * at once, while Sequence carries on as a routine on the effect camera. Dialogs, effects, main
 * camera and player are optional and skipped when absent, so the time scale is restored either
 * way.
 */
#include "game/boss/MainBossDeadHandler.h"

#include "engine/object/Node.h"
#include "engine/time/Time.h"
#include "game/boss/CameraShake.h"
#include "game/core/QCameraExt.h"
#include "game/enemy/EnemyVFX.h"
#include "game/fx/EffectCam.h"
#include "game/fx/SFXManager.h"
#include "game/player/PlayerMaster.h"
#include "game/player/PlayerShield.h"
#include "game/ui/DialogManager.h"

namespace orbitwing {

void MainBossDeadHandler::BossDead(std::function<void()> onFinishAnim, eng::Vec3 deadPos) {
    eng::Time::setTimeScale(0);
    EffectCam& cam = EffectCam::ins();
    cam.Active();
    if (DialogManager* dialogs = DialogManager::instanceOrNull()) dialogs->ShowDialog(DialogIndex::EFFECT);
    if (EnemyVFX* vfx = EnemyVFX::instanceOrNull())
        if (ParticlePlayer* blast = vfx->mainBossDeadPool.Spawn()) {
            blast->transform().SetPosition(deadPos);
            if (eng::ParticleSystem* par = blast->Par()) par->Play();
        }
    cam.StartRoutine(Sequence(std::move(onFinishAnim)));
}

// The callback is taken by value so that the coroutine keeps its own copy across the waits; a
// reference could dangle once BossDead has returned.
eng::Routine MainBossDeadHandler::Sequence(std::function<void()> onFinishAnim) {
    // Real time throughout: the game stands still until the second blast.
    SFXManager::ins().PlaySound("bossDeath1", 1);
    // A wait on scaled time would never end here, since the time scale is 0.
    co_await eng::wait::Realtime{explodeTime};
    SFXManager::ins().PlaySound("bossDeath2", 1);
    if (QCameraExt* main = QCameraExt::instanceOrNull()) {
        CameraShake* shake = main->node().GetComponent<CameraShake>();
        if (!shake) shake = &main->node().AddComponent<CameraShake>();
        shake->Shake(kShakeDuration);
    }
    if (PlayerMaster* player = PlayerMaster::instanceOrNull())
        if (player->shield) player->shield->StartShield();
    // Time runs again before the callback, so the caller's finish step starts in a moving game.
    eng::Time::setTimeScale(1);
    // Calling an empty std::function would throw.
    if (onFinishAnim) onFinishAnim();
    if (DialogManager* dialogs = DialogManager::instanceOrNull()) dialogs->HideDialog(DialogIndex::EFFECT);
    co_await eng::wait::Realtime{kAfterTime};
    // Left to the end, because this routine was started on that same camera.
    EffectCam::ins().Deactive();
}

}  // namespace orbitwing
