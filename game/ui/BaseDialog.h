#pragma once
// A dialog over the current view: the component on the dialog's root node. The dialog manager opens
// and closes it by the messages "ShowDialog" and "HideDialog" (argument DialogCallBack). A dialog has
// no start-of-show hook: it prepares itself in Setup.
#include <any>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/ui/BaseViewAnimation.h"
#include "game/ui/DialogCallBack.h"
#include "game/ui/DialogIndex.h"
#include "game/ui/DialogParam.h"
#include "game/ui/UiMessage.h"

namespace orbitwing {

class BaseDialog : public eng::Behaviour, public IUiMessageReceiver {
public:
    DialogIndex dialogIndex = DialogIndex::EFFECT;  // set in the template
    eng::Ref<BaseViewAnimation> dialogAnimation;    // bound by Init
    eng::Ref<eng::UiRect> rectTransform;            // bound by Init

    // Called once at boot, as BaseView::Init.
    void Init();
    // Anchors the dialog at (0, 0) and runs the entrance; at its end OnShowDialog, then the callback.
    void ShowDialog(const DialogCallBack& dialogCallBack);
    // Runs the exit; at its end OnHideDialog, then the callback.
    void HideDialog(const DialogCallBack& dialogCallBack);

    virtual void OnInit() {}                         // register button handlers and data listeners
    virtual void Setup(const DialogParam* /*p*/) {}  // before the entrance, on an active dialog
    virtual void OnShowDialog() {}                   // the entrance has finished
    virtual void OnHideDialog() {}                   // the exit has finished

    bool ReceiveMessage(std::string_view method, const std::any& argument) override;  // "ShowDialog", "HideDialog"
    void Reflect(eng::Reflector& r) override;  // dialogIndex
};

}  // namespace orbitwing
