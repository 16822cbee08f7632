/*
 * Builds the parameters of four yes/no questions on first use, keeps them in statics and opens the
 * CONFIRM dialog with them. What a yes does is stored in the parameter's onYes. An advert offer
 * has two stages: yes starts the advert, and its earned callback grants the currency and then
 * opens the REWARD dialog. The skip question also reuses its parameter, but gets a new onYes at
 * each call because it refers to objects of the current battle.
 */
#include "game/ui/ConfirmDialogUltis.h"

#include "engine/app/StaticResets.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameUltis.h"
#include "game/core/ScenceConfig.h"
#include "game/data/DataAPIController.h"
#include "game/fx/SpriteLib.h"
#include "game/services/AdsHelper.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UiText.h"

namespace orbitwing {

// These statics own the parameters. DialogManager hands a dialog's Setup only a bare pointer, so
// the ownership here keeps the record alive while the dialog is open.
std::shared_ptr<ConfirmDialogParam> ConfirmDialogUltis::adsGoldParam;
std::shared_ptr<ConfirmDialogParam> ConfirmDialogUltis::adsCrystalParam;
std::shared_ptr<ConfirmDialogParam> ConfirmDialogUltis::rateDialogParam;
std::shared_ptr<ConfirmDialogParam> ConfirmDialogUltis::skipDialogParam;
std::shared_ptr<RewardDialogParam> ConfirmDialogUltis::adsGoldRewardParam;
std::shared_ptr<RewardDialogParam> ConfirmDialogUltis::adsCrystalRewardParam;
std::function<void()> ConfirmDialogUltis::loadMenuScene;

namespace {

// Registers Reset during static initialisation; the constant itself is not read.
const bool kReset = eng::StaticResets::Add([] { ConfirmDialogUltis::Reset(); });

// Gives null after a warning when the key is missing. The record found is stored in a cached
// parameter, so the language table has to be loaded before the first question is asked.
const LanguageCfR* Text(const std::string& key) {
    const LanguageCfR* r = ConfigManager::ins().language.Get(key);
    if (!r) eng::Log::Warning("ConfirmDialogUltis: no text has the key " + key);
    return r;
}

std::shared_ptr<RewardDialogParam> OneReward(RewardType type, int amount) {
    auto p = std::make_shared<RewardDialogParam>();
    p->rewardParams.push_back({type, 0, amount});
    return p;
}

// An advert offer of `amount` of a currency: picture, text with the amount, and what yes does.
std::shared_ptr<ConfirmDialogParam> AdsOffer(const char* sprite, int amount, std::function<void()> earned) {
    auto p = std::make_shared<ConfirmDialogParam>();
    p->type = ConfirmDialogType::RESOURCE;
    p->langCfR = Text(ConfirmDialogUltis::langKey);
    p->paramKey = ConfirmDialogUltis::paramKey;
    p->param = UiText::Int(amount);
    p->sprite = SpriteLib::ins().Get(sprite);
    // The second, empty callback is the case where the advert was not earned: nothing is granted
    // and no dialog opens.
    p->onYes = [earned = std::move(earned)] { AdsHelper::OnAdsResult(earned, {}); };
    return p;
}

}  // namespace

namespace {

// Opens an advert offer of `amount` of a currency, making its parameters on first use: when the advert
// is earned the currency is added and the reward dialog shows it.
void AskAdsOffer(std::shared_ptr<ConfirmDialogParam>& param, std::shared_ptr<RewardDialogParam>& reward, RewardType type,
                 const char* sprite, int amount) {
    if (!reward) reward = OneReward(type, amount);
    if (!param)
        param = AdsOffer(sprite, amount, [type, amount, &reward] {
            // Granted before the dialog opens: the REWARD dialog is handed a list to show, and the
            // currency is added here.
            GameUltis::GetReward(type, 0, amount);
            DialogManager::ins().ShowDialog(DialogIndex::REWARD, reward);
        });
    DialogManager::ins().ShowDialog(DialogIndex::CONFIRM, param);
}

}  // namespace

void ConfirmDialogUltis::AdsGold() { AskAdsOffer(adsGoldParam, adsGoldRewardParam, RewardType::GOLD, "coin", kAdsGold); }

void ConfirmDialogUltis::AdsCrystal() {
    AskAdsOffer(adsCrystalParam, adsCrystalRewardParam, RewardType::CRYSTAL, "crystal", kAdsCrystal);
}

void ConfirmDialogUltis::RateDialog() {
    if (!rateDialogParam) {
        rateDialogParam = std::make_shared<ConfirmDialogParam>();
        rateDialogParam->type = ConfirmDialogType::RATE;
        rateDialogParam->langCfR = Text("txtRate");
        rateDialogParam->onYes = [] { AdsHelper::Rate(); };
    }
    DialogManager::ins().ShowDialog(DialogIndex::CONFIRM, rateDialogParam);
}

void ConfirmDialogUltis::SkipDialog(eng::Node* ui, eng::Node* tutorialCam) {
    if (!skipDialogParam) {
        skipDialogParam = std::make_shared<ConfirmDialogParam>();
        skipDialogParam->type = ConfirmDialogType::RATE;
        skipDialogParam->langCfR = Text("txtSkipTutorial");
    }
    // Bound again at every call: the objects of the battle that asked, never those of an earlier one.
    skipDialogParam->onYes = [ui = eng::Ref<eng::Node>(ui), cam = eng::Ref<eng::Node>(tutorialCam)] {
        DataAPIController& api = DataAPIController::ins();
        api.FinishTutorial1();
        api.FinishTutorial2();
        // The hook may be empty, and calling an empty std::function would throw, hence the test
        // and the direct load.
        if (loadMenuScene) loadMenuScene();
        else eng::SceneManager::Current().LoadAsync(ScenceConfig::BUFFER_SCENCE);
        // Looked up only now, after the load was started, since either object may have gone
        // between the question and the answer; a null argument is skipped in the same way.
        if (eng::Node* n = ui.get()) n->SetActive(false);
        if (eng::Node* n = cam.get()) n->SetActive(false);
    };
    DialogManager::ins().ShowDialog(DialogIndex::CONFIRM, skipDialogParam);
}

// Also clears the loadMenuScene hook, so it has to be set again afterwards or skipping falls back
// to the direct load.
void ConfirmDialogUltis::Reset() {
    adsGoldParam.reset();
    adsCrystalParam.reset();
    rateDialogParam.reset();
    skipDialogParam.reset();
    adsGoldRewardParam.reset();
    adsCrystalRewardParam.reset();
    loadMenuScene = {};
}

}  // namespace orbitwing
