// The shop offer grants of GameUltis. They live with the UI because they end in the reward dialog;
// the declarations stay in GameUltis so the shop calls them where the other reward routines are.
#include "engine/app/StaticResets.h"
#include "engine/base/Log.h"
#include "game/config/ConfigManager.h"
#include "game/core/GameUltis.h"
#include "game/data/DataAPIController.h"
#include "game/ui/UiText.h"

namespace orbitwing {

namespace {

// A function-local static is built at the first call, so it is ready whatever order the static
// objects of the program are initialised in.
GameUltis::RewardPresenter& Presenter() {
    static GameUltis::RewardPresenter presenter;
    return presenter;
}

// Empties the two reward lists only; the presenter stays until SetRewardPresenter replaces it.
const bool kOfferHooksReset = eng::StaticResets::Add([] {
    GameUltis::singleReward().clear();
    GameUltis::multiReward().clear();
});

// Grants one reward and lists it; NONE (an offer without a bonus) is neither.
void GrantAndList(std::vector<RewardParam>& list, RewardType type, int param, int amount) {
    if (type == RewardType::NONE) return;
    GameUltis::GetReward(type, param, amount);
    list.push_back({type, param, amount});
}

// The entry with param 0 and amount 0 exists for display; the effect comes from the flag set in
// the player's data.
void RemoveAds(std::vector<RewardParam>& list) {
    DataAPIController::ins().SetIsRemoveAds(true);
    list.push_back({RewardType::NO_ADS, 0, 0});
}

// Called after everything is granted, so without a presenter the player still has the rewards and
// only the dialog is left out.
void Present(const std::vector<RewardParam>& list) {
    if (Presenter()) Presenter()(list);
    else eng::Log::Warning("GameUltis: no reward dialog to show " + UiText::Int(static_cast<int64_t>(list.size())) + " rewards");
}

// Shared by the gold and crystal tables, whose records offer the same accessors. The list is
// filled in a fixed order: currency, bonus, advert removal. An offer of 500 with bonus type NONE
// and no advert removal therefore lists one entry.
template <class Record>
void ProcessCurrencyOffer(const Record* r, const char* table, int id, RewardType currency) {
    if (!r) {
        eng::Log::Warning(std::string("GameUltis: ") + table + " has no offer " + UiText::Int(id));
        return;
    }
    std::vector<RewardParam>& list = GameUltis::singleReward();
    // The list is static and still holds the previous offer, which would otherwise be shown again.
    list.clear();
    GrantAndList(list, currency, 0, r->Amount());
    GrantAndList(list, r->BonusType(), r->BonusParam(), r->BonusAmount());
    if (r->RemoveAds()) RemoveAds(list);
    Present(list);
}

}  // namespace

// One list for single offers and ProcessNoAds; its content lasts until the next of them clears it.
std::vector<RewardParam>& GameUltis::singleReward() {
    static std::vector<RewardParam> list;
    return list;
}

std::vector<RewardParam>& GameUltis::multiReward() {
    static std::vector<RewardParam> list;
    return list;
}

// Replaces the earlier presenter; an empty one turns the display off and leaves a warning in the
// log.
void GameUltis::SetRewardPresenter(RewardPresenter presenter) { Presenter() = std::move(presenter); }

void GameUltis::ProcessIAPGold(int id) {
    ProcessCurrencyOffer(ConfigManager::ins().goldIAP.Get(id), "GoldIAPCf", id, RewardType::GOLD);
}

void GameUltis::ProcessIAPCrystal(int id) {
    ProcessCurrencyOffer(ConfigManager::ins().crystalIAP.Get(id), "CrystalIAPCf", id, RewardType::CRYSTAL);
}

void GameUltis::ProcessIAPPackage(int id) {
    const PackageIAPCfR* r = ConfigManager::ins().packageIAP.Get(id);
    if (!r) {
        eng::Log::Warning("GameUltis: PackageIAPCf has no offer " + UiText::Int(id));
        return;
    }
    std::vector<RewardParam>& list = multiReward();
    list.clear();
    const auto& types = r->TypeArr();
    const auto& params = r->ParamArr();
    const auto& amounts = r->AmountArr();
    // The three lists are parallel, one reward per index, so only indexes present in all of them
    // can be read. With lengths 3, 3 and 2, n is 2: two rewards are granted and the mismatch is
    // logged.
    const size_t n = std::min({types.size(), params.size(), amounts.size()});
    if (n != types.size() || n != params.size() || n != amounts.size())
        eng::Log::Warning("GameUltis: PackageIAPCf offer " + UiText::Int(id) + " has lists of different lengths; granting " +
                          UiText::Int(static_cast<int64_t>(n)));
    for (size_t i = 0; i < n; ++i) {
        GetReward(types[i], params[i], amounts[i]);
        list.push_back({types[i], params[i], amounts[i]});
    }
    if (r->RemoveAds()) RemoveAds(list);
    Present(list);
}

// Needs no table record, as the amounts are fixed here. The dialog gets three entries: 20000 gold,
// one box with param 1, and the advert removal.
void GameUltis::ProcessNoAds() {
    std::vector<RewardParam>& list = singleReward();
    list.clear();
    GrantAndList(list, RewardType::GOLD, 0, 20000);
    GrantAndList(list, RewardType::BOX, 1, 1);
    RemoveAds(list);
    Present(list);
}

}  // namespace orbitwing
