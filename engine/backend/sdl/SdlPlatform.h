#pragma once
// Builds the desktop platform: window and renderer, sound, event pump, mouse and touch input, real clocks,
// assets read from a folder. The preference store is not part of it; the caller adds one.
#include <memory>
#include <string>

#include "engine/app/PlatformServices.h"
#include "engine/backend/sdl/SdlOptions.h"

namespace eng {

// When SDL cannot open a window, logs the reason and returns services without a renderer.
PlatformServices MakeSdlPlatform(const SdlOptions& options);

// A renderer that draws into a hidden window with the software renderer, for screenshots on machines
// without a display: SDL's dummy video driver unless SDL_VIDEODRIVER names another ("offscreen" draws the
// same pixels, but loads the system's EGL to do it). Null with the reason in error when SDL cannot start.
std::unique_ptr<IRenderBackend> MakeOffscreenRenderBackend(Vec2i size, std::string& error);

}  // namespace eng
