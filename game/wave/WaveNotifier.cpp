/*
 * Shows a blinking marker for a limited time. Setup resets the clock, places the marker and
 * activates it; OnUpdate derives the alpha from the elapsed time and deactivates the object at the
 * end, so the same marker can be set up again.
 */
#include "game/wave/WaveNotifier.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/time/Time.h"
#include "game/core/QCameraExt.h"

namespace orbitwing {

ENG_COMPONENT(WaveNotifier);

void WaveNotifier::Reflect(eng::Reflector& r) {
    r("sr", sr);
    r("c", c);
}

void WaveNotifier::OnCreate() {
    if (!sr) sr = node().GetComponentInChildren<eng::SpriteRenderer>(true);
}

void WaveNotifier::Setup(eng::Vec3 pos) {
    c = {c.r, c.g, c.b, 0};
    timeCount = 0;
    Paint();
    // Without a camera view, or with one of no height, the position is used as given.
    if (const QCameraExt* view = QCameraExt::instanceOrNull(); view != nullptr && view->Height() > 0) {
        pos.x = std::clamp(pos.x, view->Left() + kEdgeInset, view->Right() - kEdgeInset);
        pos.y = std::clamp(pos.y, view->Down() + kEdgeInset, view->Up() - kEdgeInset);
    }
    transform().SetPosition(pos);
    node().SetActive(true);
}

void WaveNotifier::OnUpdate() {
    timeCount += eng::Time::deltaTime();
    // Even phases are invisible, odd ones opaque: 0.3 s is phase 1, alpha 1; 0.6 s is phase 2,
    // alpha 0.
    c.a = static_cast<float>(static_cast<int>(std::floor(timeCount / tickTime)) % 2);
    Paint();
    if (timeCount >= waitTime) node().SetActive(false);
}

void WaveNotifier::Paint() {
    if (eng::SpriteRenderer* picture = sr.get()) picture->color = c;
}

}  // namespace orbitwing
