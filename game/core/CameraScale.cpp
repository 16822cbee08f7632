/*
 * Replaces the size of the node's camera, if it has one, with the fitted size.
 */
#include "game/core/CameraScale.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace orbitwing {

ENG_COMPONENT(CameraScale);

void CameraScale::OnCreate() {
    // Scales the current value, so a second call would scale again; at aspect 0.45, 5 becomes
    // 6.25.
    if (auto* camera = node().GetComponent<eng::Camera>())
        camera->orthographicSize = FittedSize(camera->orthographicSize, camera->aspect());
}

}  // namespace orbitwing
