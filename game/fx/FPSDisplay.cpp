/*
 * Shows the frame time as text over the finished picture. OnCreate pins the object, sets the
 * frame-rate target and hooks DrawOverlay into the Render phase; OnUpdate smooths deltaTime, and
 * the hook formats and draws it each time it runs.
 */
#include "game/fx/FPSDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace orbitwing {

ENG_COMPONENT(FPSDisplay);

std::string FPSDisplay::Format(float dt) {
    // A zero frame time, as before the first update, shows 0 fps rather than dividing by zero.
    float fps = dt > 0 ? 1.0f / dt : 0.0f;
    return eng::text::FormatFixed(dt * 1000.0, 1) + " ms (" + eng::text::FormatFixed(fps, 0) + " fps)";
}

void FPSDisplay::OnCreate() {
    eng::Node* root = &node();
    while (root->parent()) root = root->parent();
    eng::KeepAcrossLoads(*root);
    eng::Time::setTargetFrameRate(60);
    // Drawn after the world, straight onto the screen; the hook outlives the display and then does nothing.
    eng::Ref<FPSDisplay> self(this);
    eng::Engine::Current().AddFrameHook(eng::FramePhase::Render, [self] {
        if (FPSDisplay* d = self.get()) d->DrawOverlay();
    });
}

// Each frame moves a tenth of the way to the newest time: from 0, steady 20 ms frames read 2.0 ms,
// then 3.8.
void FPSDisplay::OnUpdate() { deltaTime += (eng::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::DrawOverlay() {
    if (!isActiveAndEnabled()) return;
    eng::IRenderBackend* backend = eng::Engine::Current().platform().render.get();
    if (!backend || backend->IsNull()) return;
    eng::Vec2i screen = backend->ScreenSize();
    int pixels = std::max(1, screen.y / 50);
    eng::TextImage image = backend->RenderText(pixels, Format(deltaTime));
    if (image.texture == 0) return;
    const float w = static_cast<float>(image.size.x), h = static_cast<float>(image.size.y);
    const float top = static_cast<float>(screen.y);
    const eng::Color white = eng::Color::White();
    // Screen y grows upwards here, so the text hangs down from top and v = 1 is its upper edge.
    const eng::Vertex quad[4] = {{{0, top - h}, {0, 0}, white}, {{w, top - h}, {1, 0}, white},
                                 {{w, top}, {1, 1}, white}, {{0, top}, {0, 1}, white}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend->Draw(image.texture, quad, indices, eng::Blend::Alpha, nullptr);
}

}  // namespace orbitwing
