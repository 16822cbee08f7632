#pragma once
// The duck skins a record names: "" the default, a "vitcon1" name with its 1s made 1..3 at random,
// "randomAll" any skin, "vitbom" any bomb skin, "vitcyborg" any cyborg ("vitcbg") skin, anything else
// as named. The lists come once from the first skeleton seen; an empty list, or a skin the skeleton
// lacks, keeps the default.
#include <string>
#include <vector>

#include "game/enemy/EnemySkinHandler.h"

namespace orbitwing {

class Duck_Skin_Handler_01 : public EnemySkinHandler {
public:
    static inline std::vector<std::string> allSkin;     // every skin but the default
    static inline std::vector<std::string> bomSkin;     // names containing "vitbom"
    static inline std::vector<std::string> cyborgSkin;  // names containing "vitcbg"

    void HandleSkin(EnemyDuckAnimSys& animSys, const EnemyCfR& cfR) override;

    // The skin name for a record's skin text, drawing from rng where the rule picks.
    static std::string PickSkin(const std::string& recordSkin, eng::Rng& rng);

private:
    static bool filled_;
};

}  // namespace orbitwing
