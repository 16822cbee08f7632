#pragma once
// What a renderer may look at while it builds its quads for one camera: the camera's projection (for
// sizes in pixels and the view direction) and the backend (for text).
#include "engine/app/IRenderBackend.h"
#include "engine/render/CameraProjection.h"

namespace eng {

struct RenderView {
    const CameraProjection& projection;
    IRenderBackend& backend;
};

}  // namespace eng
