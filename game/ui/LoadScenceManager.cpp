#include "game/ui/LoadScenceManager.h"

#include "engine/assets/AssetDb.h"
#include "engine/base/Log.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/ScenceConfig.h"
#include "game/fx/SFXManager.h"
#include "game/services/AdsHelper.h"
#include "game/ui/ErrorScreen.h"
#include "game/ui/TransitionView.h"
#include "game/ui/ViewManager.h"

namespace orbitwing {

ENG_COMPONENT(LoadScenceManager);

namespace {

// Whether the scene file is there and reads as JSON. The parsed file stays in the asset cache, so the
// engine's load that follows reads the same text and cannot fail.
bool SceneReadable(const std::string& name) {
    return eng::AssetDb::Current().LoadJson("Scenes/" + name + ".scene.json") != nullptr;
}

}  // namespace

void LoadScenceManager::Reflect(eng::Reflector& r) { r("appOpenTimeout", appOpenTimeout); }

void LoadScenceManager::OnAppFocus(bool focused) {
    if (focused) ++focusReturns_;
}

void LoadScenceManager::LoadByName(const std::string& oldname, const std::string& name, std::function<void()> callBack) {
    if (isLoading) {
        eng::Log::Info("LoadScenceManager: " + name + " asked for while " + curScence + " loads; ignored");
        return;
    }
    isLoading = true;
    auto start = [this, oldname, name, callBack = std::move(callBack)] {
        StartRoutine(Load(oldname, name, callBack));
        curScence = name;
    };
    ViewManager& views = ViewManager::ins();
    if (!views.HasView(ViewIndex::TransitionView)) {
        eng::Log::Warning("LoadScenceManager: no loading view; " + name + " loads without it");
        start();
        return;
    }
    views.SwitchView(ViewIndex::TransitionView, nullptr, std::move(start));
    // Nothing takes the loading view's place before the load is over (its start would be lost); what
    // the new scene asks for meanwhile (the battle's HUD once the ship has flown in) comes after it.
    views.Hold(ViewIndex::TransitionView);
}

eng::Routine LoadScenceManager::Load(std::string oldname, std::string name, std::function<void()> callBack) {
    OnLoadScenceByNameStart.Invoke(name);
    // The loading view holds still for a moment whatever the time scale (a paused battle is at 0).
    co_await eng::wait::Realtime{0.1};
    auto* transition = dynamic_cast<TransitionView*>(ViewManager::ins().GetView(ViewIndex::TransitionView));
    co_await eng::wait::Realtime{0.5};

    if (!SceneReadable(name)) {
        Fail(name);
        co_return;
    }
    std::shared_ptr<eng::SceneLoad> load = eng::SceneManager::Current().LoadAsync(name);
    // Polled until the load reports done; the bar follows its progress.
    while (!load->isDone()) {
        if (transition) transition->SetProgress(load->progress());
        co_await eng::wait::Seconds{0.016};
    }
    // The scene asked for is in: a switch the old one asked for meanwhile (its result view) is void.
    ViewManager::ins().Drop();
    if (transition) transition->SetProgress(1);

    const bool firstMenu = oldname == ScenceConfig::BOOT_SCENCE && name == ScenceConfig::BUFFER_SCENCE;
    if (firstMenu && !AdsHelper::IsRemoveAds) {
        co_await eng::wait::Seconds{3};
        co_await OfferAppOpen();
        Complete(name, callBack);
        SFXManager::ins().PlayMusic("bgMenu", 1);
        co_return;
    }
    Complete(name, callBack);
}

eng::Routine LoadScenceManager::OfferAppOpen() {
    // The answer may come late or never; a late one finds the flag alone and changes nothing.
    auto answered = std::make_shared<bool>(false);
    ++appOpenRequests_;
    const double asked = eng::Time::realtimeSinceStartup();
    const uint64_t focusBefore = focusReturns_;
    AdsHelper::ShowAppOpen([answered](bool) { *answered = true; });
    while (!*answered && focusReturns_ == focusBefore && eng::Time::realtimeSinceStartup() - asked < appOpenTimeout)
        co_await eng::wait::NextFrame{};
    if (!*answered) eng::Log::Info("LoadScenceManager: the app-open advert did not answer; the menu opens");
}

void LoadScenceManager::Complete(const std::string& name, const std::function<void()>& callBack) {
    isLoading = false;
    ViewManager& views = ViewManager::ins();
    if (!views.Release() && views.HasView(ViewIndex::EmptyView)) views.SwitchView(ViewIndex::EmptyView);
    if (callBack) callBack();
    OnLoadScenceByNameComplete.Invoke(name);
}

void LoadScenceManager::Fail(const std::string& name) {
    isLoading = false;
    ViewManager::ins().Release();
    ErrorScreen::Show("The game cannot go on",
                      "The scene \"" + name + "\" is missing or unreadable (Scenes/" + name +
                          ".scene.json), so it could not be loaded. Reinstalling the game may help.");
}

}  // namespace orbitwing
