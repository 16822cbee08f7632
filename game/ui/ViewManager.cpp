/*
 * Switches between registered views by messages and completion callbacks. SwitchView sends
 * "HideView" to the current view; when that exit reports back, Show activates the next view, sets
 * it up and sends "ShowView". Each switch takes a new serial, which its callbacks compare with the
 * latest one to learn whether they were overtaken. Init has to run before the first switch, since
 * views are looked up in the map it fills. During a hold, requests for other views are parked
 * until Release.
 */
#include "game/ui/ViewManager.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(ViewManager);

void ViewManager::Reflect(eng::Reflector& r) { r("uiCamera", uiCamera); }

void ViewManager::Init() {
    std::vector<BaseView*> views;
    node().GetComponentsInChildren(views);
    for (BaseView* v : views) {
        // An entry whose view is gone does not count as a duplicate and is simply replaced.
        if (dicView.count(v->viewIndex) && dicView[v->viewIndex])
            eng::Log::Error("ViewManager: two views carry the index " + std::to_string(static_cast<int>(v->viewIndex)) +
                            " (" + dicView[v->viewIndex]->node().name() + ", " + v->node().name() + "); the later wins");
        dicView[v->viewIndex] = v;
        v->Init();
    }
}

BaseView* ViewManager::GetView(ViewIndex viewIndex) const {
    auto it = dicView.find(viewIndex);
    BaseView* v = it == dicView.end() ? nullptr : it->second.get();
    if (!v) eng::Log::Error("ViewManager: no view carries the index " + std::to_string(static_cast<int>(viewIndex)));
    return v;
}

void ViewManager::SwitchView(ViewIndex viewIndex, std::shared_ptr<const ViewParam> viewParam, std::function<void()> callback) {
    if (holding_ && viewIndex != held_) {
        // Overwrites any request parked earlier, whose callback is then never run.
        deferred_ = Deferred{viewIndex, std::move(viewParam), std::move(callback)};
        return;
    }
    const uint64_t serial = ++switchSerial_;
    switching_ = true;
    BaseView* old = currentView.get();
    if (!old) {
        Show(viewIndex, viewParam, std::move(callback), serial);
        return;
    }
    ViewCallBack hidden{[this, viewIndex, viewParam, callback = std::move(callback), serial] {
        // If switch 5 is still hiding its view when switch 6 is requested, a late completion of 5
        // sees 5 != 6 and shows nothing.
        if (serial != switchSerial_) return;
        if (BaseView* current = currentView.get()) current->node().SetActive(false);
        Show(viewIndex, viewParam, callback, serial);
    }};
    UiMessage::Send(old->node(), "HideView", hidden);
}

void ViewManager::Hold(ViewIndex viewIndex) {
    held_ = viewIndex;
    holding_ = true;
    deferred_.reset();
}

bool ViewManager::Release() {
    // Cleared before SwitchView is called, or the waiting request would be parked again.
    holding_ = false;
    if (!deferred_) return false;
    Deferred d = std::move(*deferred_);
    // Emptied before the switch starts, so a request parked by code that runs during it is not
    // erased.
    deferred_.reset();
    SwitchView(d.viewIndex, std::move(d.viewParam), std::move(d.callback));
    return true;
}

void ViewManager::Show(ViewIndex viewIndex, const std::shared_ptr<const ViewParam>& viewParam, std::function<void()> callback,
                       uint64_t serial) {
    BaseView* view = GetView(viewIndex);
    // An unregistered index ends the switch here, and its callback is not run.
    if (!view) {
        switching_ = false;
        return;
    }
    currentView = view;
    view->node().SetActive(true);
    // Setup comes before the entrance message, so the view already has its content when the
    // animation starts.
    view->Setup(viewParam.get());
    ViewCallBack shown{[this, callback = std::move(callback), serial] {
        // Only the latest switch may clear the flag, and it does so before the callback, which may
        // itself start a new switch.
        if (serial == switchSerial_) switching_ = false;
        if (callback) callback();
    }};
    UiMessage::Send(view->node(), "ShowView", shown);
}

}  // namespace orbitwing
