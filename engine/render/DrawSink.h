#pragma once
// Where a CPU shader puts what it draws: world-space quads, each with a texture and a blend. The render
// system projects them with the camera and batches them for the backend; tests record them.
#include "engine/render/QuadBatch.h"

namespace eng {

class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void AddQuad(TextureId texture, Blend blend, const Quad& quad) = 0;
};

}  // namespace eng
