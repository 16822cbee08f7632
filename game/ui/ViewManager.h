#pragma once
// Owns the views, exactly one of which is current: a switch hides the current view first (its exit
// runs to the end and the view is deactivated), then sets the new view up and plays its entrance. The
// views are the BaseView components below the manager's node, registered once by Init.
//
// A switch asked for while another is under way takes over: the earlier switch's exit or entrance is
// cut short without its completion, and the views end on the last request.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/SingletonMono.h"
#include "game/ui/BaseView.h"
#include "game/ui/ViewIndex.h"
#include "game/ui/ViewParam.h"

namespace orbitwing {

class ViewManager : public SingletonMono<ViewManager> {
public:
    std::map<ViewIndex, eng::Ref<BaseView>> dicView;  // filled by Init
    eng::Ref<BaseView> currentView;                   // none before the first switch
    eng::Ref<eng::Camera> uiCamera;                   // renders the UI canvas; other overlays take it

    // Registers every view among the active nodes below, in pre-order, and runs its Init.
    void Init();
    // Hides the current view, then shows viewIndex with viewParam; callback runs when its entrance has
    // finished. The parameter is kept alive until the new view's Setup has read it.
    void SwitchView(ViewIndex viewIndex, std::shared_ptr<const ViewParam> viewParam = nullptr,
                    std::function<void()> callback = {});
    // The registered view, or none (logged).
    BaseView* GetView(ViewIndex viewIndex) const;
    BaseView* GetCurrentView() const { return currentView.get(); }
    // Whether a view carries viewIndex (asked before a switch to a screen this build may not have).
    bool HasView(ViewIndex viewIndex) const {
        auto it = dicView.find(viewIndex);
        return it != dicView.end() && it->second;
    }
    // Whether a switch is between its request and the new view's entrance end.
    bool IsSwitching() const { return switching_; }
    // While held, a switch to any other view waits: the loading view stays on screen while a scene
    // loads, and the latest switch asked meanwhile (the new scene's battle HUD) runs at the release,
    // with its completion. A switch asked by the scene that leaves is dropped by Drop at the swap.
    void Hold(ViewIndex viewIndex);
    // Ends the hold; true when a waiting switch was started.
    bool Release();
    // Forgets the waiting switch (asked by a scene that is gone).
    void Drop() { deferred_.reset(); }

    void Reflect(eng::Reflector& r) override;  // uiCamera

private:
    // Step 3 of a switch: the new view becomes current, active, set up, and enters.
    void Show(ViewIndex viewIndex, const std::shared_ptr<const ViewParam>& viewParam, std::function<void()> callback,
              uint64_t serial);

    uint64_t switchSerial_ = 0;  // the latest switch; earlier ones stop when they see a newer serial
    bool switching_ = false;     // a switch is under way
    bool holding_ = false;       // only held_ may be switched to
    ViewIndex held_{};
    struct Deferred {
        ViewIndex viewIndex;
        std::shared_ptr<const ViewParam> viewParam;
        std::function<void()> callback;
    };
    std::optional<Deferred> deferred_;  // the latest switch asked while holding
};

}  // namespace orbitwing
