/*
 * Maps a skin to a colour name and that name to a colour, then tints and plays death effects at a
 * position. OnAwake builds the colour table, warms the skin cache and creates the boss blast
 * pools, so it has to run before any death is played. Duck deaths go through both maps, while
 * other deaths skip the colouring.
 */
#include "game/enemy/EnemyVFX.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "game/config/ConfigManager.h"
#include "game/player/LocalPool.h"

namespace orbitwing {

ENG_COMPONENT(EnemyVFX);

void EnemyVFX::OnAwake() {
    deadParColorDic.clear();
    // With 5 names and 3 colours only the first 3 pairs are used; if a name occurs twice, its
    // later colour wins.
    const size_t n = std::min(key.size(), colors.size());
    if (key.size() != colors.size())
        eng::Log::Error("EnemyVFX: " + std::to_string(key.size()) + " colour names but " + std::to_string(colors.size()) +
                        " colours; the extra ones are left out");
    for (size_t i = 0; i < n; ++i) deadParColorDic[key[i]] = colors[i];
    // Every skin the table names is looked up now, so a death never searches the table.
    if (ConfigManager* config = ConfigManager::instanceOrNull())
        for (const EnemySkinColorCfR& record : config->skinColor.GetAllRecord()) ColorNameOf(record.Skin());
    eng::Node* mainParent = mainBossParent ? mainBossParent.get() : &node();
    eng::Node* subParent = subBossParent ? subBossParent.get() : &node();
    // An empty path leaves the pool as default-constructed.
    if (!mainBossDeadTemplate.empty()) mainBossDeadPool = TK_Local_Pool<ParticlePlayer>(mainBossDeadTemplate, 1, mainParent);
    if (!subBossDeadTemplate.empty()) subBossDeadPool = TK_Local_Pool<ParticlePlayer>(subBossDeadTemplate, 3, subParent);
}

const std::string* EnemyVFX::ColorNameOf(std::string_view skin) {
    auto cached = skinColorName_.find(skin);
    if (cached != skinColorName_.end()) return &cached->second;
    std::string name;
    // The fallback name is set first and replaced only if a record is found; with fewer than two
    // keys it stays empty.
    if (key.size() > 1) name = key[1];
    if (ConfigManager* config = ConfigManager::instanceOrNull())
        if (const EnemySkinColorCfR* record = config->skinColor.Get(std::string(skin))) name = record->Color();
    // Map entries do not move when others are added, so the returned pointer stays valid as the
    // cache grows. The fallback is cached too, so a skin is resolved only once.
    return &skinColorName_.emplace(std::string(skin), std::move(name)).first->second;
}

void EnemyVFX::PlayDuckDead(std::string_view skin, eng::Vec3 pos) {
    const std::string* name = ColorNameOf(skin);
    auto color = deadParColorDic.find(*name);
    if (color != deadParColorDic.end()) {
        // Ducks share these effects, so the tint is applied just before each play.
        for (const eng::Ref<eng::ParticleSystem>& effect : duckDeaths)
            if (effect) effect->SetStartColor(color->second);
    }
    LocalPool::ins().PlayEffects(duckDeaths, pos);
}

void EnemyVFX::PlayOtherDead(eng::Vec3 pos) { LocalPool::ins().PlayEffects(otherDeads, pos); }

void EnemyVFX::Reflect(eng::Reflector& r) {
    r("mainBossDeadTemplate", mainBossDeadTemplate);
    r("subBossDeadTemplate", subBossDeadTemplate);
    r("mainBossParent", mainBossParent);
    r("subBossParent", subBossParent);
    r("duckDeaths", duckDeaths);
    r("otherDeads", otherDeads);
    r("key", key);
    r("colors", colors);
}

}  // namespace orbitwing
