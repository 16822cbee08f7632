/*
 * Drives a two-point line renderer as a beam. Each public operation goes through Setup first and
 * does nothing when that fails, so callers need no set-up call and no check of their own.
 */
#include "game/fx/LaserRender.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/LineRenderer.h"

namespace orbitwing {

ENG_COMPONENT(LaserRender);

bool LaserRender::Setup() {
    if (isSetup) return lineRenderer.get() != nullptr;
    // Marked before the search, so a failed search is not repeated: a line renderer added later is
    // not picked up. Later calls only test whether the one found still exists.
    isSetup = true;
    lineRenderer = node().GetComponentInChildren<eng::LineRenderer>(true);
    eng::LineRenderer* line = lineRenderer.get();
    if (!line) return false;
    material = &line->material();
    defaultMainTexScale = curMainTexScale = material->GetTextureScale("_MainTex");
    defaultNoiseScale = curNoiseScale = material->GetTextureScale("_Noise");
    return true;
}

void LaserRender::TurnOn() {
    if (!Setup()) return;
    if (!lineRenderer->enabled()) lineRenderer->setEnabled(true);
}

void LaserRender::TurnOff() {
    if (!Setup()) return;
    if (lineRenderer->enabled()) lineRenderer->setEnabled(false);
}

void LaserRender::SetLaserWidth(float width) {
    if (!Setup()) return;
    lineRenderer->startWidth = width;
    lineRenderer->endWidth = width;
}

void LaserRender::RenderLaser(eng::Vec3 start, eng::Vec3 end) {
    if (!Setup()) return;
    lineRenderer->SetPosition(0, start);
    lineRenderer->SetPosition(1, end);
}

}  // namespace orbitwing
