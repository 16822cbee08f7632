/*
 * Holds what the ships share: configuration, saved progress, damage, shot timing and helpers for
 * muzzles, sounds and salvos. Setup comes first, since it creates param and fills the tables that
 * the level calculations read. SetupFromUpgrade turns a weapon level into baseDamage, rof and the
 * bullet damage, then lets the subclass adjust. Fire holds back shots until rof has passed and
 * then calls the subclass's Shoot. Subclasses plug in through OnAwake, OnShipUpdate,
 * ExtraSetupFromUpgrade, Shoot and ReflectShip.
 */
#include "game/player/Ship.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "game/config/ConfigManager.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SFXManager.h"
#include "game/player/BulletShotUltis.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

namespace {

// The entry of a list for a level index, clamped into the list.
template <class T>
const T& Clamped(const std::vector<T>& list, int index) {
    // The list must not be empty, as there would be no entry to clamp to; callers test that first.
    // In a list of 5, index -1 reads entry 0 and index 9 reads entry 4.
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// Index of a per-weapon-level list for level u: 0 for u <= 0, else min(u, count) - 1.
int LevelIndex(int u, size_t count) { return u <= 0 ? 0 : std::min(u, static_cast<int>(count)) - 1; }

}  // namespace

void Ship::OnCreate() { OnAwake(); }

void Ship::OnUpdate() {
    // Counted before the subclass hook and whether or not the ship fires, so a rested ship can
    // shoot at once.
    fireTime += eng::Time::deltaTime();
    OnShipUpdate();
}

LocalPool& Ship::Pools() { return LocalPool::ins(); }

// Each call gives a new record with the common defaults, so a subclass can change one kind of
// bullet without touching another.
std::shared_ptr<BulletParam> Ship::MakeParam(const std::string& sprite, float scale) const {
    std::shared_ptr<BulletParam> p = BulletParam::Make();
    p->detectRange = 0.1f;
    p->scale = {scale, -scale};
    p->detectType = BulletDetectType::RAY;
    p->hitMask = eng::LayerMask::Of(7);
    p->sprite = sprite.empty() ? nullptr : eng::SpriteLibrary::Current().Get(sprite);
    p->moveSpeed = 10;
    p->autoDespawnType = AutoDespawnType::OUT;
    p->lifeTime = 2;
    p->movementType = MovementType::FORWARD;
    p->homingRange = 2;
    p->homingSpeed = 3;
    return p;
}

void Ship::Setup(const ShipCfR& record) {
    // Only the address is kept, and later calls read through it, so the record must outlive the
    // ship's use of it.
    cfR = &record;
    const int id = record.Id();
    ConfigManager& config = ConfigManager::ins();
    robotCfR = config.robot.Get(id);
    damageCfR = config.shipDamage.Get(id);
    upgradeCfR = config.shipUpgrade.Get(id);
    upgradeInforCfR = config.shipUpgradeInfor.Get(id);
    upgradeArr = upgradeCfR ? upgradeCfR->UpgradeArr() : std::vector<int>{};
    skeAnim = node().GetComponentInChildren<eng::skel::SkeletonAnimation>(true);

    param = MakeParam(bulletSprite, 0.5f);
    param->impacts = mainShootImpact;

    // Defaults for this id, which stay in force when there is no data model or no saved entry.
    data = ShipData{id};
    robotData = RobotData{id};
    if (DataAPIController* api = DataAPIController::instanceOrNull(); api && api->dataModel()) {
        if (const ShipData* d = api->GetShipData(id)) data = *d;
        if (const RobotData* r = api->GetRobotData(id)) robotData = *r;
    }
    // Has to follow the loading of data, because Damage looks up data.dmgLv. It carries no
    // weapon-level scale yet; SetupFromUpgrade adds that.
    param->dmgInfor.dmg = static_cast<int>(std::ceil(Damage()));
    ListenToData();
    // Setup leaves the ship inactive until Activate is called.
    Deactive();

    rofs = upgradeInforCfR ? upgradeInforCfR->RofArr() : std::vector<float>{};
    dmgScales = upgradeInforCfR ? upgradeInforCfR->DmgScaleArr() : std::vector<float>{};
    if (rofs.empty() || dmgScales.empty())
        eng::Log::Error("Ship " + std::to_string(id) +
                        ": no interval or damage scale per weapon level; it fires every 0.1 s at scale 1");
}

void Ship::ListenToData() {
    const int id = cfR->Id();
    // The listener only refreshes the copy; bullet damage follows at the next SetupFromUpgrade. A
    // value of another type leaves the copy alone.
    DataTrigger::RegisterValueChange("ships/" + DataTrigger::ToKey(id), *this, [this](const DataValue& v) {
        if (const ShipData* d = v.As<ShipData>()) data = *d;
    });
    DataTrigger::RegisterValueChange("robots/" + DataTrigger::ToKey(id), *this, [this](const DataValue& v) {
        if (const RobotData* r = v.As<RobotData>()) robotData = *r;
    });
}

float Ship::Damage() const {
    if (!damageCfR || damageCfR->DamageArr().empty()) return 0;
    // Damage levels count from 1, so level 1 reads entry 0, and a level past the end reads the
    // last entry.
    return static_cast<float>(Clamped(damageCfR->DamageArr(), data.dmgLv - 1));
}

int Ship::GetMaxUpgrade() const {
    if (upgradeArr.empty()) return 1;
    return Clamped(upgradeArr, data.upgradeLv - 1);
}

float Ship::GetCurrentDmgScale(int u) const {
    // Levels above 998 mean maximum power and take their value from the ship's record, not from
    // the per-level list.
    if (u > 998) return cfR ? cfR->MaxDmgScale() : 1.0f;
    // With 10 entries, levels 0 and 1 both read entry 0, and level 12 reads entry 9.
    return dmgScales.empty() ? 1.0f : dmgScales[static_cast<size_t>(LevelIndex(u, dmgScales.size()))];
}

float Ship::GetCurrentRof(int u) const {
    if (u > 998) return cfR ? cfR->MaxRof() : 0.1f;
    return rofs.empty() ? 0.1f : rofs[static_cast<size_t>(LevelIndex(u, rofs.size()))];
}

void Ship::SetupFromUpgrade(int u) {
    const float d = Damage();
    // Kept unrounded, because subclasses derive their secondary weapons' damage from it; rounding
    // up happens only when it is stored in a bullet record.
    baseDamage = GetCurrentDmgScale(u) * d;
    rof = GetCurrentRof(u);
    // The robot bonus applies from weapon level 5 and is a percentage of the unscaled damage. With
    // d = 100, scale 2, a bonus of 10 plus 2 per level and robot level 3, it adds 14 to 200,
    // giving 214.
    if (u > 4 && robotData.level > 0 && robotCfR)
        baseDamage += static_cast<float>(robotCfR->BonusDmg() + robotCfR->BonusPerLv() * (robotData.level - 1)) * d * 0.01f;
    if (param) param->dmgInfor.dmg = static_cast<int>(std::ceil(baseDamage));
    // Comes last, so that the hook sees the final rof and baseDamage.
    ExtraSetupFromUpgrade(u);
}

void Ship::Fire(int lv) {
    // Done on each call, before the interval test, so the level is handled even when no shot is
    // due.
    SetupLevel(lv);
    if (fireTime < rof) return;
    // Set to 0 rather than reduced by rof, so a long frame gives one shot and no burst to catch
    // up.
    fireTime = 0;
    PlayEffect(mainShootEffect);
    Shoot(lv);
}

void Ship::Activate() { node().SetActive(true); }
void Ship::Deactive() { node().SetActive(false); }

eng::Vec2 Ship::MuzzlePos(const eng::Ref<eng::Node>& at) const {
    // Without a muzzle the ship's own node serves as the firing point; MuzzleUp does the same for
    // the direction.
    const eng::Node* n = at ? at.get() : &node();
    return n->transform().position().xy();
}

eng::Vec2 Ship::MuzzleUp(const eng::Ref<eng::Node>& at) const {
    const eng::Node* n = at ? at.get() : &node();
    return n->transform().up();
}

void Ship::PlayEffect(const eng::Ref<eng::ParticleSystem>& effect) {
    if (eng::ParticleSystem* p = effect.get()) {
        // Stops emission only, so the flash can start again while particles already out live on.
        p->Stop(true, eng::ParticleSystem::StopMode::Emitting);
        p->Play();
    }
}

void Ship::PlaySound(const char* name, float volume) { SFXManager::ins().PlaySound(name, volume); }

void Ship::ShootPattern(const ShotPattern& p, const char* sound) {
    // An empty pattern makes neither bullets nor sound.
    if (p.count <= 0) return;
    PlaySound(sound, 0.15f);
    const eng::Vec2 pos = MuzzlePos(muzzle), up = MuzzleUp(muzzle);
    // The amount is the spacing between bullets for a row, but the whole angle of the spread for a
    // fan.
    if (p.isRow) BulletShotUltis::ShotDistancePerX(p.amount, p.count, up, pos, param, Pools().playerBullets);
    else BulletShotUltis::ShotTotalAngle(p.amount, p.count, up, pos, param, Pools().playerBullets);
}

void Ship::ShootPair(const std::shared_ptr<BulletParam>& record, const eng::Ref<eng::Node>& left,
                     const eng::Ref<eng::Node>& right, const eng::Ref<eng::ParticleSystem>& leftFlash,
                     const eng::Ref<eng::ParticleSystem>& rightFlash, const char* sound, float volume) {
    // One sound serves both bullets, while each side has its own flash and its own muzzle
    // direction.
    PlaySound(sound, volume);
    PlayEffect(leftFlash);
    PlayEffect(rightFlash);
    BulletShotUltis::Shot(MuzzleUp(left), MuzzlePos(left), record, Pools().playerBullets);
    BulletShotUltis::Shot(MuzzleUp(right), MuzzlePos(right), record, Pools().playerBullets);
}

void Ship::Reflect(eng::Reflector& r) {
    r("bulletSprite", bulletSprite);
    r("muzzle", muzzle);
    r("boosters", boosters);
    r("mainShootEffect", mainShootEffect);
    r("mainShootImpact", mainShootImpact);
    r("rof", rof);
    // Subclass fields come after the shared ones.
    ReflectShip(r);
}

}  // namespace orbitwing
