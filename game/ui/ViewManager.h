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

    void Reflect(eng::Reflector& r) override;  // uiCamera

private:
    // Step 3 of a switch: the new view becomes current, active, set up, and enters.
    void Show(ViewIndex viewIndex, const std::shared_ptr<const ViewParam>& viewParam, std::function<void()> callback,
              uint64_t serial);

    uint64_t switchSerial_ = 0;  // the latest switch; earlier ones stop when they see a newer serial
    bool switching_ = false;     // a switch is under way
};

}  // namespace orbitwing
