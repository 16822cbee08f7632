#pragma once
// The desktop renderer: one resizable portrait window and an SDL renderer, accelerated with vsync when
// the machine has it, the software renderer otherwise (offscreen and dummy video drivers, no GPU).
#include <memory>
#include <string>

#include "engine/app/IRenderBackend.h"
#include "engine/backend/sdl/SdlOptions.h"

struct SDL_Renderer;
struct SDL_Window;

namespace eng {

class SdlContext;

class SdlRenderBackend final : public IRenderBackend {
public:
    // Opens the window and its renderer; null with the reason in error when neither renderer can start.
    static std::unique_ptr<SdlRenderBackend> Create(std::shared_ptr<SdlContext> context, const SdlOptions& options,
                                                    std::string& error);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Vec2i ScreenSize() const override;  // the renderer's output in pixels (follows window resizes)
    void Begin(Color clear) override;
    void Present() override;
    // Writes the frame drawn so far as PNG; call it after drawing and before Present.
    bool SaveScreenshot(const std::string& pngPath) override;

    bool IsSoftware() const { return software_; }  // the fallback renderer is in use

private:
    SdlRenderBackend(std::shared_ptr<SdlContext> context, SDL_Window* window, SDL_Renderer* renderer, bool software);

    std::shared_ptr<SdlContext> context_;  // first member: released after the window and renderer
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool software_;
};

}  // namespace eng
