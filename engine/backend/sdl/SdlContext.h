#pragma once
// SDL's library lifetime, shared by every SDL piece of one platform (renderer, events, input, clock).
// Each piece holds the context by shared_ptr, so SDL_Quit runs once, after the last piece is gone,
// whatever order the platform's members are destroyed in.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class SdlContext {
public:
    // The live context, or a new one that starts SDL's video; null with the reason in error when it cannot.
    static std::shared_ptr<SdlContext> Acquire(std::string& error);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // Starts another SDL subsystem (SDL_INIT_AUDIO for the mixer); SDL_Quit stops it with the rest.
    bool StartSubsystem(uint32_t sdlInitFlags, std::string& error);
    // Records the game's window so input can scale to it without holding a pointer that may dangle.
    void SetMainWindow(uint32_t windowId, bool vsync);
    SDL_Window* MainWindow() const;  // null once the window is destroyed
    // True when presenting already waits for a display refresh close to the target rate.
    bool VsyncHolds(int targetFrameRate) const;

private:
    SdlContext() = default;

    uint32_t mainWindowId_ = 0;
    bool vsync_ = false;
};

}  // namespace eng
