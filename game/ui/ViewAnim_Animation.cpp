/*
 * Runs a panel's entrance and exit as routines that play a clip. Both directions follow the same
 * steps: stop whatever is running, block input, play, then clear the handle, allow input and
 * report completion. The two handles are also what IsAnimating reads, so they must be empty
 * whenever no clip routine is running.
 */
#include "game/ui/ViewAnim_Animation.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/core/QPhysic2dExt.h"

namespace orbitwing {

ENG_COMPONENT(ViewAnim_Animation);

void ViewAnim_Animation::Reflect(eng::Reflector& r) {
    BaseViewAnimation::Reflect(r);
    r("animIn", animIn);
    r("animOut", animOut);
}

void ViewAnim_Animation::OnInit() {
    if (eng::CanvasGroup* g = canvasGroup.get()) g->alpha = 1;
    anim = node().GetComponent<eng::ClipPlayer>();
}

// A stopped routine never reaches its own completion, so the handles are cleared here; otherwise
// IsAnimating would stay true.
void ViewAnim_Animation::StopClips() {
    StopFade();
    if (startCor) StopRoutine(startCor);
    if (endCor) StopRoutine(endCor);
    startCor = {};
    endCor = {};
}

void ViewAnim_Animation::OnShowView(std::function<void()> done) {
    // An exit still under way is dropped together with its done, so only the newest request
    // reports back.
    StopClips();
    if (eng::CanvasGroup* g = canvasGroup.get()) g->interactable = false;
    startCor = StartRoutine(QPhysic2dExt::PlayAnim(anim, animIn, [this, done = std::move(done)] {
        // Cleared before done runs: done may start another clip, whose new handle must not be
        // wiped, and it sees IsAnimating as false.
        startCor = {};
        if (eng::CanvasGroup* g = canvasGroup.get()) g->interactable = true;
        if (done) done();
    }));
}

void ViewAnim_Animation::OnHideView(std::function<void()> done) {
    StopClips();
    if (eng::CanvasGroup* g = canvasGroup.get()) g->interactable = false;
    endCor = StartRoutine(QPhysic2dExt::PlayAnim(anim, animOut, [this, done = std::move(done)] {
        endCor = {};
        // Input comes back after the exit too, so the group is not left blocked for the next use
        // of the panel.
        if (eng::CanvasGroup* g = canvasGroup.get()) g->interactable = true;
        if (done) done();
    }));
}

}  // namespace orbitwing
