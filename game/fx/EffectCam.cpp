/*
 * Finds the camera on its own node at awake and switches it on or off, doing nothing when there is
 * none.
 */
#include "game/fx/EffectCam.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace orbitwing {

ENG_COMPONENT(EffectCam);

void EffectCam::OnAwake() { cam = node().GetComponent<eng::Camera>(); }

void EffectCam::Active() {
    if (eng::Camera* c = cam.get()) c->setEnabled(true);
}

void EffectCam::Deactive() {
    if (eng::Camera* c = cam.get()) c->setEnabled(false);
}

}  // namespace orbitwing
