/*
 * Gives an enemy its record, hit points and per-frame fall. A wave calls Setup, which also
 * attaches the enemy to a path when it can; SetEnemyConfig takes a record directly and involves no
 * path. Both go through ApplyRecord before the subclass hook, because overrides read cfR and the
 * hit points. OnSystemUpdate moves a falling enemy first and then runs ExtraUpdate.
 */
#include "game/enemy/NormalEnemyBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/core/ILevelFlow.h"
#include "game/core/QCameraExt.h"

namespace orbitwing {

int32_t NormalEnemyBase::ScaledHp(float levelScale, int recordHp, float waveScale) {
    const double exact = static_cast<double>(levelScale) * recordHp * static_cast<double>(waveScale);
    // The scales are authored in hundredths and stored as floats; rounding to thousandths first drops
    // the float's noise (1.2f is 1.20000005) before the round-up.
    const double value = std::ceil(std::round(exact * 1000.0) / 1000.0);
    // The clamp keeps at least 1 hit point, even for a record of 0, and stops a huge product from
    // overflowing the cast.
    return static_cast<int32_t>(std::clamp(value, 1.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void NormalEnemyBase::Setup(const MP_Follower_Data* data, const PathDic* pathDic, const Wave_Data* wave_Data) {
    if (!follower) follower = node().GetComponent<Follower>();
    isFollower = false;
    if (follower && follower->isUsing && data && pathDic) {
        isFollower = true;
        follower->Setup(*data, *pathDic);
        if (render) render->SetActive(false);
    }
    // A path enemy takes its id from the path data, any other from the wave's bossId, and 0 is
    // used when there is no wave data.
    const int id = isFollower ? data->enemyId : (wave_Data ? wave_Data->bossId : 0);
    const EnemyCfR* record = ConfigManager::ins().enemy.Get(id);
    if (!record) {
        // A wave naming an enemy the table lacks: the content checks catch it; here it stays a 1 hp target.
        eng::Log::Error("Enemy " + std::to_string(id) + " is not in EnemyCf; " + node().name() +
                        " keeps 1 hit point");
        hp = maxHp = 1;
        // ExtraSetup is skipped here, so states a subclass installs there are not wired and
        // deadState may be null.
        return;
    }
    ApplyRecord(*record);
    ExtraSetup(data, pathDic, wave_Data);
}

void NormalEnemyBase::SetEnemyConfig(const EnemyCfR& record) {
    ApplyRecord(record);
    OnSetEnemyConfig();
}

void NormalEnemyBase::ApplyRecord(const EnemyCfR& record) {
    // Only the address is kept, so the record has to outlive the enemy's use of it.
    cfR = &record;
    hp = maxHp = ScaledHp(ILevelFlow::LevelHPScaleOr1(), record.Hp(), ILevelFlow::WaveHPScaleOr1());
    if (!dmgInforMono) dmgInforMono = node().GetComponent<DmgInforMono>();
    if (dmgInforMono) {
        dmgInforMono->entityId = record.Id();
        dmgInforMono->DmgInfor().entityId = record.Id();
    }
}

void NormalEnemyBase::Fall(float downSpeed, eng::Vec3 dir) {
    fallSpeed = downSpeed;
    fallDir = dir;
    isFall = true;
}

void NormalEnemyBase::OnSystemUpdate() {
    if (isFall) {
        eng::Transform& t = transform();
        t.SetPosition(t.position() + fallDir * (eng::Time::deltaTime() * fallSpeed));
        QCameraExt* cam = QCameraExt::instanceOrNull();
        // The enemy dies once its top edge plus extraDownKill is at or below the camera's bottom:
        // with Down at -5, height 1 and no extra, that is y at -5.5 or lower.
        if (cam && cam->Down() >= extraDownKill + t.position().y + height / 2 && deadState) {
            GotoState(deadState, std::any(true));
            return;
        }
    }
    ExtraUpdate();
}

void NormalEnemyBase::Reflect(eng::Reflector& r) {
    r("render", render);
    r("width", width);
    r("height", height);
    r("extraDownKill", extraDownKill);
    r("follower", follower);
    r("dmgInforMono", dmgInforMono);
}

}  // namespace orbitwing
