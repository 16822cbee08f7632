#pragma once
// Builds the desktop platform: window and renderer, sound, event pump, mouse and touch input, real clocks,
// assets read from a folder. The preference store is not part of it; the caller adds one.
#include "engine/app/PlatformServices.h"
#include "engine/backend/sdl/SdlOptions.h"

namespace eng {

// When SDL cannot open a window, logs the reason and returns services without a renderer.
PlatformServices MakeSdlPlatform(const SdlOptions& options);

}  // namespace eng
