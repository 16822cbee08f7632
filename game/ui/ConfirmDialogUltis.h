#pragma once
// The four questions the game asks with the yes/no dialog: watch an advert for 3000 gold or for 10
// crystals, rate the game, skip the tutorial. Each opens CONFIRM with its parameter, made on first use.
#include <functional>
#include <memory>
#include <string>

#include "game/ui/ConfirmDialogParam.h"
#include "game/ui/RewardDialogParam.h"

namespace eng {
class Node;
}

namespace orbitwing {

class ConfirmDialogUltis {
public:
    static inline const std::string langKey = "txtAdsResources";  // text of the advert offers
    static inline const std::string paramKey = "_param";          // its placeholder

    static std::shared_ptr<ConfirmDialogParam> adsGoldParam;      // made on first use
    static std::shared_ptr<ConfirmDialogParam> adsCrystalParam;   // made on first use
    static std::shared_ptr<ConfirmDialogParam> rateDialogParam;   // made on first use
    static std::shared_ptr<ConfirmDialogParam> skipDialogParam;   // made on first use
    static std::shared_ptr<RewardDialogParam> adsGoldRewardParam;     // (GOLD, 0, 3000)
    static std::shared_ptr<RewardDialogParam> adsCrystalRewardParam;  // (CRYSTAL, 0, 10)
    // Loads the menu scene from the battle when the tutorial is skipped; the boot's scene loader sets
    // it (without one the scene is loaded directly).
    static std::function<void()> loadMenuScene;

    // Yes: a rewarded advert; when earned, gold + 3000 and the reward dialog. Not earned: nothing.
    static void AdsGold();
    // Yes: a rewarded advert; when earned, crystals + 10 and the reward dialog. Not earned: nothing.
    static void AdsCrystal();
    // Yes: the store review.
    static void RateDialog();
    // Yes: the tutorial is marked done, the menu scene loads and ui and tutorialCam are hidden. The
    // two objects are taken at each call and held weakly, so a battle scene that has gone is skipped.
    static void SkipDialog(eng::Node* ui, eng::Node* tutorialCam);
    // Forgets the cached parameters (tests start each world afresh).
    static void Reset();

    static constexpr int kAdsGold = 3000;    // gold for one advert
    static constexpr int kAdsCrystal = 10;   // crystals for one advert
};

}  // namespace orbitwing
