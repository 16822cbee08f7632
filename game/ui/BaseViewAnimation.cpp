#include "game/ui/BaseViewAnimation.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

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

void BaseViewAnimation::OnInit() {
    if (eng::CanvasGroup* g = canvasGroup.get()) g->alpha = 0;
}

void BaseViewAnimation::OnShowView(std::function<void()> done) {
    StopFade();
    eng::CanvasGroup* g = canvasGroup.get();
    if (!g) {
        if (done) done();
        return;
    }
    fade_ = g->Fade(1, fadeInTime).onComplete(std::move(done));
}

void BaseViewAnimation::OnHideView(std::function<void()> done) {
    StopFade();
    eng::CanvasGroup* g = canvasGroup.get();
    if (!g) {
        if (done) done();
        return;
    }
    fade_ = g->Fade(0, fadeOutTIme).onComplete(std::move(done));
}

}  // namespace orbitwing
