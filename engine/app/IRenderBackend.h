#pragma once
// What the render system needs of a backend: a screen, a clear, a present. Drawing of triangle batches
// and textures joins this interface with the render system.
#include <string>

#include "engine/base/Math.h"

namespace eng {

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual Vec2i ScreenSize() const = 0;          // pixels
    virtual void Begin(Color clear) = 0;           // starts a frame by clearing it
    virtual void Present() = 0;
    virtual bool SaveScreenshot(const std::string& /*pngPath*/) { return false; }
    virtual bool IsNull() const { return false; }  // the null backend: the render step is skipped
};

}  // namespace eng
