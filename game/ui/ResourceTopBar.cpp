/*
 * Keeps two currency counters current and slides their bar in and out. OnAwake records the two
 * positions, subscribes the counters to the player data and wires the buttons to the advert
 * dialogs. Show and Hide do not move the bar themselves: they set isOpen, and OnUpdate heads for
 * the matching position each frame, so a reversal midway continues from where the bar is.
 */
#include "game/ui/ResourceTopBar.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SFXManager.h"
#include "game/services/AdsHelper.h"
#include "game/ui/ConfirmDialogUltis.h"
#include "game/ui/UiText.h"

namespace orbitwing {

ENG_COMPONENT(ResourceTopBar);

namespace {
void SetCount(ResourceBar* bar, int value) {
    if (bar && bar->Txt()) bar->Txt()->text = UiText::Int(value);
}
// The lambda refers to the owner's own Ref, so the bar is looked up at each change and the Ref
// must outlive the registration. A null from As leaves the counter as it was.
void ListenCount(const char* path, ResourceTopBar& owner, eng::Ref<ResourceBar>& bar) {
    DataTrigger::RegisterValueChange(path, owner, [&bar](const DataValue& v) {
        if (const int32_t* n = v.As<int32_t>()) SetCount(bar.get(), *n);
    });
}
}  // namespace

void ResourceTopBar::Reflect(eng::Reflector& r) {
    r("goldBar", goldBar);
    r("crystalBar", crystalBar);
    r("speed", speed);
}

void ResourceTopBar::OnAwake() {
    rect = node().GetComponent<eng::UiRect>();
    ListenCount("gold", *this, goldBar);
    ListenCount("crystal", *this, crystalBar);
    if (ResourceBar* g = goldBar.get(); g && g->Btn())
        g->Btn()->onClick.Subscribe(*this, [] {
            SFXManager::ins().PlayUIYes();
            ConfirmDialogUltis::AdsGold();
        });
    if (ResourceBar* c = crystalBar.get(); c && c->Btn())
        c->Btn()->onClick.Subscribe(*this, [] {
            SFXManager::ins().PlayUIYes();
            ConfirmDialogUltis::AdsCrystal();
        });
    if (eng::UiRect* r = rect.get()) {
        // The authored position must be read before the bar is moved to its hidden place, or it
        // would be lost.
        downPos = r->anchoredPosition();
        topPos = {downPos.x, 300};
        r->SetAnchoredPosition(topPos);
    }
    isOpen = false;
}

void ResourceTopBar::Show() {
    if (isOpen) return;
    DataAPIController& api = DataAPIController::ins();
    SetCount(goldBar.get(), api.GetGold());
    SetCount(crystalBar.get(), api.GetCrystal());
    // Readiness is read once per opening; the buttons do not follow it while the bar stays open.
    const bool ready = AdsHelper::IsAdsReady();
    for (ResourceBar* bar : {goldBar.get(), crystalBar.get()})
        if (bar && bar->Btn()) bar->Btn()->node().SetActive(ready);
    isOpen = true;
}

void ResourceTopBar::Hide() { isOpen = false; }

void ResourceTopBar::OnUpdate() {
    eng::UiRect* r = rect.get();
    if (!r) return;
    const eng::Vec2 target = isOpen ? downPos : topPos;
    const eng::Vec2 at = r->anchoredPosition();
    const float dx = target.x - at.x, dy = target.y - at.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Already there; returning also avoids dividing by a zero distance below.
    if (d <= 0) return;
    const float step = speed * eng::Time::deltaTime();
    // At speed 500 a 0.02 s frame moves 10 units; with 6 left the bar lands on the target instead
    // of overshooting.
    r->SetAnchoredPosition(step >= d ? target : eng::Vec2{at.x + dx / d * step, at.y + dy / d * step});
}

}  // namespace orbitwing
