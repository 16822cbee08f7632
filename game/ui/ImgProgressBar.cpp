/*
 * Shows one progress value as both a fill and a percentage text.
 */
#include "game/ui/ImgProgressBar.h"

#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/ui/UiText.h"

namespace orbitwing {

ENG_COMPONENT(ImgProgressBar);

void ImgProgressBar::Reflect(eng::Reflector& r) {
    r("fg", fg);
    r("bg", bg);
    r("txtProgress", txtProgress);
}

// Either reference may be unset and is then skipped. The value is not clamped: 0.5 fills half and
// passes 50 to the text.
void ImgProgressBar::SetProgress(float progress) {
    if (eng::UiImage* f = fg.get()) f->fillAmount = progress;
    if (eng::Text* t = txtProgress.get()) t->text = UiText::Percent(progress * 100);
}

}  // namespace orbitwing
