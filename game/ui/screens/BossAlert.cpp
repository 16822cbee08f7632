/*
 * Drives the warning from one flag, isActive. Activate raises it and resets the clocks, waitTime
 * or Deactive lowers it, and OnUpdate moves the opacity up or down to match. The siren, the scroll
 * and the glow run in both phases; when a fade-out reaches 0, InitDeactive ends the updates until
 * the next Activate.
 */
#include "game/ui/screens/BossAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"
#include "game/fx/SFXManager.h"

namespace orbitwing {

ENG_COMPONENT(BossAlert);

void BossAlert::Reflect(eng::Reflector& r) {
    r("main", main);
    r("glow", glow);
    r("arrow1", arrow1);
    r("arrow2", arrow2);
    r("scrollSpeed", scrollSpeed);
    r("fadeSpeed", fadeSpeed);
    r("waitTime", waitTime);
    r("delaySFX", delaySFX);
}

// A triangle wave: 0.5 s gives 0.25, 1 s gives 0.5, 1.5 s gives 0.25 and 2 s is back at 0.
// Negative time counts as 0.
float BossAlert::GlowAlpha(float seconds) {
    const float t = std::fmod(std::max(seconds, 0.0f), 2.0f);
    return 0.5f * (t <= 1 ? t : 2 - t);
}

void BossAlert::SetAlpha(float a) {
    if (eng::CanvasGroup* g = main.get()) g->alpha = std::clamp(a, 0.0f, 1.0f);
}

float BossAlert::Alpha() const {
    const eng::CanvasGroup* g = main.get();
    return g ? g->alpha : 0;
}

void BossAlert::InitDeactive() {
    setEnabled(false);
    isActive = false;
    SetAlpha(0);
}

void BossAlert::Activate() {
    setEnabled(true);
    isActive = true;
    SetAlpha(0);
    timeCount = 0;
    colorCount = 0;
    delaySFXCount = delaySFX * 0.5f;
    offsetX = eng::Time::deltaTime() * scrollSpeed;
    LayoutRow(arrow1.get());
    LayoutRow(arrow2.get());
}

void BossAlert::Deactive() { isActive = false; }

void BossAlert::LayoutRow(eng::Node* row) const {
    if (!row) return;
    const eng::UiRect* rowRect = row->GetComponent<eng::UiRect>();
    const int n = row->transform().childCount();
    if (!rowRect || n == 0) return;
    const float width = rowRect->rect().w;
    const float step = width / static_cast<float>(n);
    // A texture moved by offset u shows its picture shifted by -u widths: arrows stream toward -x as
    // the offset grows and toward +x as it falls. Slots run over [0, n), wrapping round.
    const float count = static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        eng::Node& arrow = row->transform().child(i)->node();
        // fmod keeps the sign of its first operand, so a negative slot is lifted by n below. With
        // 4 arrows and offset -1.5, arrow 3 gets 4.5, which wraps to 0.5; in a row 400 wide that
        // is x = 0.5 * 100 - 200 = -150.
        float slot = std::fmod(static_cast<float>(i) - offsetX, count);
        if (slot < 0) slot += count;
        const float x = slot * step - width / 2;
        if (eng::UiRect* r = arrow.GetComponent<eng::UiRect>()) r->SetAnchoredPosition({x, r->anchoredPosition().y});
        // Fade toward the ends, so the wrap-round is never seen as a jump.
        const float edge = std::min(slot, count - slot);
        // Slot 0.5 of 4 gives 0.33, and 1.5 slots or more from both ends gives full opacity. A row
        // of fewer than 3 arrows never gets there.
        if (eng::UiImage* img = arrow.GetComponent<eng::UiImage>()) img->color.a = std::clamp(edge / 1.5f, 0.0f, 1.0f);
    }
}

void BossAlert::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    timeCount += dt;
    colorCount += dt;
    delaySFXCount += dt;
    if (delaySFXCount >= delaySFX) {
        SFXManager::ins().PlaySound("bossWave", 1);
        delaySFXCount = 0;
    }
    if (timeCount >= waitTime) isActive = false;
    if (isActive) {
        SetAlpha(Alpha() + dt * fadeSpeed);
    } else {
        SetAlpha(Alpha() - dt * fadeSpeed);
        // SetAlpha clamps, so the fade lands exactly on 0. Without a canvas group Alpha() is 0,
        // and the alert switches off on the first fade-out step.
        if (Alpha() <= 0) {
            InitDeactive();
            return;
        }
    }
    offsetX -= dt * scrollSpeed;
    LayoutRow(arrow1.get());
    LayoutRow(arrow2.get());
    if (eng::UiImage* g = glow.get()) g->color.a = GlowAlpha(colorCount);
}

}  // namespace orbitwing
