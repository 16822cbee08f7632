/*
 * Fades a panel's canvas group in and out through one shared tween handle; InitPanel has to come
 * first, since it leads to the binding of the group and its start at opacity 0.
 */
#include "game/ui/BaseViewAnimation.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/ui/TextTranslator.h"

namespace orbitwing {

ENG_COMPONENT(BaseViewAnimation);

void BaseViewAnimation::Reflect(eng::Reflector& r) {
    r("fadeInTime", fadeInTime);
    r("fadeOutTIme", fadeOutTIme);
}

void BaseViewAnimation::Init() {
    canvasGroup = node().GetComponent<eng::CanvasGroup>();
    if (!canvasGroup) {
        eng::Log::Warning("BaseViewAnimation on " + node().name() + " has no canvas group; one is added");
        canvasGroup = &node().AddComponent<eng::CanvasGroup>();
    }
    OnInit();
}

BaseViewAnimation* BaseViewAnimation::InitPanel(eng::Node& panel) {
    BaseViewAnimation* a = panel.GetComponentInChildren<BaseViewAnimation>();
    if (a) a->Init();
    // Done for a panel without an animation too, so its translators do not depend on one.
    TextTranslator::InitAllBelow(panel);
    return a;
}

void BaseViewAnimation::OnInit() {
    if (eng::CanvasGroup* g = canvasGroup.get()) g->alpha = 0;
}

void BaseViewAnimation::FadeTo(float alpha, float seconds, std::function<void()> done) {
    // Stopped before the new fade starts, or two tweens would pull the same alpha in different
    // directions.
    StopFade();
    eng::CanvasGroup* g = canvasGroup.get();
    // With no group there is nothing to fade, but the completion still runs, so a caller waiting
    // for it goes on.
    if (!g) {
        if (done) done();
        return;
    }
    fade_ = g->Fade(alpha, seconds).onComplete(std::move(done));
}

void BaseViewAnimation::OnShowView(std::function<void()> done) { FadeTo(1, fadeInTime, std::move(done)); }

void BaseViewAnimation::OnHideView(std::function<void()> done) { FadeTo(0, fadeOutTIme, std::move(done)); }

}  // namespace orbitwing
