/*
 * Binds a dialog's animation and rect once and leaves it inactive, then turns each show or hide
 * message into an entrance or exit whose end triggers the hook and then the caller's callback, at
 * once when there is no animation.
 */
#include "game/ui/BaseDialog.h"

#include "engine/object/Node.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

void BaseDialog::Reflect(eng::Reflector& r) { r("dialogIndex", dialogIndex); }

void BaseDialog::Init() {
    dialogAnimation = BaseViewAnimation::InitPanel(node());
    rectTransform = node().GetComponent<eng::UiRect>();
    OnInit();
    node().SetActive(false);
}

void BaseDialog::ShowDialog(const DialogCallBack& dialogCallBack) {
    if (eng::UiRect* r = rectTransform.get()) r->SetAnchoredPosition({0, 0});
    // The callback is copied into the closure, since the fade can end after the caller's argument
    // is gone.
    auto done = [this, cb = dialogCallBack.callBack] {
        OnShowDialog();
        if (cb) cb();
    };
    if (BaseViewAnimation* a = dialogAnimation.get()) a->OnShowView(done);
    else done();
}

void BaseDialog::HideDialog(const DialogCallBack& dialogCallBack) {
    auto done = [this, cb = dialogCallBack.callBack] {
        OnHideDialog();
        if (cb) cb();
    };
    if (BaseViewAnimation* a = dialogAnimation.get()) a->OnHideView(done);
    else done();
}

bool BaseDialog::ReceiveMessage(std::string_view method, const std::any& argument) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument counts as unhandled.
    const auto* cb = std::any_cast<DialogCallBack>(&argument);
    if (!cb) return false;
    if (method == "ShowDialog") ShowDialog(*cb);
    else if (method == "HideDialog") HideDialog(*cb);
    else return false;
    return true;
}

}  // namespace orbitwing
