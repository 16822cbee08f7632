/*
 * Carries a view from its one-time binding through each show and hide: the start hook runs first,
 * then the animation, and its completion runs the end hook before the caller's callback.
 */
#include "game/ui/BaseView.h"

#include <vector>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

void BaseView::Reflect(eng::Reflector& r) { r("viewIndex", viewIndex); }

void BaseView::Init() {
    viewAnimation = BaseViewAnimation::InitPanel(node());
    rectTransform = node().GetComponent<eng::UiRect>();
    // OnInit comes after the bindings, so a subclass can use them, and before the view is switched
    // off.
    OnInit();
    node().SetActive(false);
}

void BaseView::ShowView(const ViewCallBack& viewCallBack) {
    if (eng::UiRect* r = rectTransform.get()) r->SetAnchoredPosition({0, 0});
    OnStartShowView();
    auto done = [this, cb = viewCallBack.callBack] {
        OnEndShowView();
        if (cb) cb();
    };
    if (BaseViewAnimation* a = viewAnimation.get()) a->OnShowView(done);
    else done();
}

void BaseView::HideView(const ViewCallBack& viewCallBack) {
    // Runs even while the entrance is still fading; the base animation then drops that fade, so
    // its OnEndShowView and callback do not come.
    OnStartHideView();
    auto done = [this, cb = viewCallBack.callBack] {
        OnEndHideView();
        if (cb) cb();
    };
    if (BaseViewAnimation* a = viewAnimation.get()) a->OnHideView(done);
    else done();
}

bool BaseView::ReceiveMessage(std::string_view method, const std::any& argument) {
    const auto* cb = std::any_cast<ViewCallBack>(&argument);
    if (!cb) return false;
    if (method == "ShowView") ShowView(*cb);
    else if (method == "HideView") HideView(*cb);
    else return false;
    return true;
}

}  // namespace orbitwing
