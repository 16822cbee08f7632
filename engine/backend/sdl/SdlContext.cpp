/*
 * Starts SDL's video and events for the first caller and shares that one context with later
 * callers while somebody still holds it. It also keeps the main window's id and vsync setting,
 * from which VsyncHolds tells the frame clock whether it needs to wait itself.
 */
#include "engine/backend/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace eng {
namespace {
// A weak reference, so this static does not keep SDL running after the last owner has gone.
std::weak_ptr<SdlContext>& Live() {
    static std::weak_ptr<SdlContext> live;
    return live;
}
}  // namespace

std::shared_ptr<SdlContext> SdlContext::Acquire(std::string& error) {
    if (auto existing = Live().lock()) return existing;
    // A phone build stays portrait; a desktop mouse must not double as a finger (touches come from real fingers).
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // The hints are set before SDL_Init so that they already hold when video starts.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    std::shared_ptr<SdlContext> context(new SdlContext());
    Live() = context;
    return context;
}

SdlContext::~SdlContext() {
    IMG_Quit();
    SDL_Quit();
}

bool SdlContext::StartSubsystem(uint32_t sdlInitFlags, std::string& error) {
    if (SDL_InitSubSystem(sdlInitFlags) == 0) return true;
    error = SDL_GetError();
    return false;
}

void SdlContext::SetMainWindow(uint32_t windowId, bool vsync) {
    mainWindowId_ = windowId;
    vsync_ = vsync;
}

SDL_Window* SdlContext::MainWindow() const { return mainWindowId_ ? SDL_GetWindowFromID(mainWindowId_) : nullptr; }

bool SdlContext::VsyncHolds(int targetFrameRate) const {
    SDL_Window* window = MainWindow();
    if (!vsync_ || window == nullptr) return false;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return false;
    // One hertz of slack: a 59 Hz display holds a 60 fps target, but a 144 Hz one does not.
    return std::abs(mode.refresh_rate - targetFrameRate) <= 1;
}

}  // namespace eng
