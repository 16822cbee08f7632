#pragma once
// Every dialog of the game; each dialog carries its own value in its dialogIndex field.
namespace orbitwing {

enum class DialogIndex : int {
    CHOOSE_SHIP = 0,       // ChooseShipDialog
    BUY_BOOSTER = 1,       // BuyBoosterDialog
    REVIVE = 2,            // ReviveDialog
    DAILY_REWARD_X2 = 3,   // DailyRewardX2Dialog
    REWARD = 4,            // RewardDialog
    PAUSE = 5,             // PauseDialog
    EFFECT = 6,            // EffectDialog (blank)
    CONFIRM = 7,           // ConfirmDialog
    UNLOCK = 8,            // UnlockDialog
    BOX_INFORMATION = 9,   // BoxInformationDialog
    NOTIFY = 10,           // NotifyDialog
    PROCESSING = 11,       // ProcessingDialog
};

}  // namespace orbitwing
