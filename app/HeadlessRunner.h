#pragma once
// The headless runner: parses its options, runs a scenario frame by frame on the headless backend and
// prints one line "RESULT {json}". Exit codes: 0 passed, 1 an expectation failed or the scenario erred,
// 2 bad options. Asked for screenshots, it draws with a real renderer in place of the null one; every
// other piece of the platform stays headless, so the run is the same frame for frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/IRenderBackend.h"

namespace orbitwing {

// Makes the renderer that screenshots are drawn with (in orbitwing-headless, SDL's software renderer on a
// hidden window); null with the reason in error when it cannot. Runs without screenshots never call it.
using ScreenshotBackendFactory = std::function<std::unique_ptr<eng::IRenderBackend>(eng::Vec2i size, std::string& error)>;

// The headless screen: portrait, the desktop window's default size.
inline constexpr eng::Vec2i kHeadlessScreen{540, 960};

// makeScreenshotBackend may be empty: --screenshot then fails the run with a message.
int RunHeadless(const std::vector<std::string>& args, const ScreenshotBackendFactory& makeScreenshotBackend = {});

}  // namespace orbitwing
