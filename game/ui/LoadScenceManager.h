#pragma once
// Switches between the game's scenes behind the loading view: the loading view enters, the new scene
// loads in the background with its progress on the bar, and the blank view takes over when it is in.
// The first arrival in the menu from the boot also offers the app-open advert (unless adverts are
// removed) before the menu opens. One switch at a time: a request while one runs is dropped.
//
// It lives on the boot object, kept across loads, so its routine outlives the scenes it replaces. A
// scene that is missing or unreadable is logged and shown on the error screen; the switch ends there
// and a later request may run.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/SingletonMono.h"

namespace orbitwing {

class LoadScenceManager : public SingletonMono<LoadScenceManager> {
public:
    eng::Event<const std::string&> OnLoadScenceByNameStart;     // a switch to the named scene begins
    eng::Event<const std::string&> OnLoadScenceByNameComplete;  // the named scene is in and the switch over
    bool isLoading = false;  // a switch is under way
    std::string curScence;   // the scene last asked for
    // Real seconds the menu waits for the app-open advert's answer before it opens anyway (the answer
    // may never come when the advert service hangs); returning to the game ends the wait too.
    double appOpenTimeout = 10;

    // Leaves `oldname` for `name` behind the loading view; callBack (may be empty) runs when the switch
    // is over, just before OnLoadScenceByNameComplete. Nothing while a switch is under way.
    void LoadByName(const std::string& oldname, const std::string& name, std::function<void()> callBack);
    // How many app-open adverts the switches have asked for.
    int appOpenRequests() const { return appOpenRequests_; }

    void OnAppFocus(bool focused) override;  // ends a wait for the app-open answer
    void Reflect(eng::Reflector& r) override;  // appOpenTimeout

private:
    // Steps 2 to 8 of a switch, started once the loading view has entered.
    eng::Routine Load(std::string oldname, std::string name, std::function<void()> callBack);
    // Asks for the app-open advert and waits for its answer, the timeout or the return to the game.
    eng::Routine OfferAppOpen();
    // The end of a switch: the blank view, the callback, then the completion event.
    void Complete(const std::string& name, const std::function<void()>& callBack);
    // A scene that cannot be loaded: logged, shown, and the switch given up.
    void Fail(const std::string& name);

    int appOpenRequests_ = 0;
    uint64_t focusReturns_ = 0;  // times the app has come back to the foreground
};

}  // namespace orbitwing
