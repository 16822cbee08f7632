#pragma once
// The enemies' death effects: pooled blasts for bosses (one main, three sub) and the duck and
// other-enemy deaths played through the shared effect items, ducks recoloured by their skin.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/SingletonMono.h"
#include "game/core/TK_Local_Pool.h"
#include "game/fx/ParticlePlayer.h"

namespace orbitwing {

class EnemyVFX : public SingletonMono<EnemyVFX> {
public:
    std::string mainBossDeadTemplate;  // asset path of the main boss's blast
    std::string subBossDeadTemplate;   // asset path of a sub-boss's (and the player's) blast
    eng::Ref<eng::Node> mainBossParent;  // where the blasts live; this object when none
    eng::Ref<eng::Node> subBossParent;
    TK_Local_Pool<ParticlePlayer> mainBossDeadPool;  // 1 copy
    TK_Local_Pool<ParticlePlayer> subBossDeadPool;   // 3 copies
    std::vector<eng::Ref<eng::ParticleSystem>> duckDeaths;  // recoloured by the duck's skin
    std::vector<eng::Ref<eng::ParticleSystem>> otherDeads;  // played as they are
    std::vector<std::string> key;      // colour names; key[1] is the colour of a skin without a record
    std::vector<eng::Color> colors;    // parallel to key
    std::map<std::string, eng::Color, std::less<>> deadParColorDic;  // colour name to colour

    // The duck death at pos, coloured for the skin.
    void PlayDuckDead(std::string_view skin, eng::Vec3 pos);
    // The death of any other enemy at pos.
    void PlayOtherDead(eng::Vec3 pos);

    void Reflect(eng::Reflector& r) override;  // the authored fields above, pools excepted

protected:
    void OnAwake() override;  // the colour table and the two blast pools

private:
    // The colour name of a skin: its record's colour, else key[1]; cached per skin after the first look.
    const std::string* ColorNameOf(std::string_view skin);

    std::map<std::string, std::string, std::less<>> skinColorName_;  // skin to colour name
};

}  // namespace orbitwing
