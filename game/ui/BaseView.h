#pragma once
// A full-screen view: the component on the view's root node. The view manager shows and hides it by
// the messages "ShowView" and "HideView" (argument ViewCallBack); subclasses fill the hooks. Fields
// that the screen uses (buttons, texts, images) are references bound by name in the view's template.
#include <any>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/ui/BaseViewAnimation.h"
#include "game/ui/UiMessage.h"
#include "game/ui/ViewCallBack.h"
#include "game/ui/ViewIndex.h"
#include "game/ui/ViewParam.h"

namespace orbitwing {

class BaseView : public eng::Behaviour, public IUiMessageReceiver {
public:
    ViewIndex viewIndex = ViewIndex::EmptyView;  // set in the template
    eng::Ref<BaseViewAnimation> viewAnimation;   // bound by Init
    eng::Ref<eng::UiRect> rectTransform;         // bound by Init

    // Called once at boot: binds the animation, initialises every translator below (inactive ones
    // too), runs OnInit and deactivates the view.
    void Init();
    // Anchors the view at (0, 0), runs OnStartShowView and the entrance; at its end OnEndShowView and
    // then the callback.
    void ShowView(const ViewCallBack& viewCallBack);
    // Runs OnStartHideView and the exit; at its end OnEndHideView and then the callback.
    void HideView(const ViewCallBack& viewCallBack);

    virtual void OnInit() {}                       // register button handlers and data listeners
    virtual void Setup(const ViewParam* /*p*/) {}  // before the entrance, on an active view
    virtual void OnEndShowView() {}                // the entrance has finished
    virtual void OnStartShowView() {}              // the entrance starts
    virtual void OnEndHideView() {}                // the exit has finished
    virtual void OnStartHideView() {}              // the exit starts

    bool ReceiveMessage(std::string_view method, const std::any& argument) override;  // "ShowView", "HideView"
    void Reflect(eng::Reflector& r) override;  // viewIndex
};

}  // namespace orbitwing
