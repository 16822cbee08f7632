/*
 * Prepares the loading screen on each showing and passes progress on to its bar; each element is
 * looked up through its reference and skipped when unset, so a template may leave any of them out.
 */
#include "game/ui/TransitionView.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/ui/ResourceTopBar.h"

namespace orbitwing {

ENG_COMPONENT(TransitionView);

void TransitionView::Reflect(eng::Reflector& r) {
    BaseView::Reflect(r);
    r("ships", ships);
    r("imgShip", imgShip);
    r("shiny", shiny);
    r("progressBar", progressBar);
}

void TransitionView::Setup(const ViewParam*) {
    if (eng::UiImage* img = imgShip.get(); img && !ships.empty()) {
        img->SetSprite(ships[static_cast<size_t>(pick_.Range(0, static_cast<int>(ships.size())))]);
        // Has to follow SetSprite, because the native size is that of the sprite now set.
        img->SetNativeSize();
    }
    // The same view serves one load after another, so the bar would otherwise open on the last
    // load's value.
    SetProgress(0);
    if (ResourceTopBar* bar = ResourceTopBar::instanceOrNull()) bar->Hide();
}

void TransitionView::SetProgress(float progress) {
    if (ImgProgressBar* bar = progressBar.get()) bar->SetProgress(progress);
}

void TransitionView::OnEndShowView() {
    if (eng::ShineEffect* s = shiny.get()) s->Play();
}

}  // namespace orbitwing
