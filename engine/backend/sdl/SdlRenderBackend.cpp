#include "engine/backend/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/backend/sdl/SdlContext.h"
#include "engine/base/Log.h"

namespace eng {
namespace {
Uint8 ToByte(float channel) {
    float c = Clamp01(channel);
    return static_cast<Uint8>(c * 255.0f + 0.5f);
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(std::shared_ptr<SdlContext> context,
                                                           const SdlOptions& options, std::string& error) {
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    bool software = false;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        std::string reason = SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) {
            error = "no renderer could start (accelerated: " + reason + "; software: " + SDL_GetError() + ")";
            SDL_DestroyWindow(window);
            return nullptr;
        }
        software = true;
        Log::Info("No accelerated renderer (" + reason + "); drawing with the software renderer");
    }
    SDL_RendererInfo info;
    bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    context->SetMainWindow(SDL_GetWindowID(window), vsync);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(context), window, renderer, software));
}

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlContext> context, SDL_Window* window, SDL_Renderer* renderer,
                                   bool software)
    : context_(std::move(context)), window_(window), renderer_(renderer), software_(software) {}

SdlRenderBackend::~SdlRenderBackend() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    context_->SetMainWindow(0, false);
}

Vec2i SdlRenderBackend::ScreenSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

void SdlRenderBackend::Begin(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderBackend::SaveScreenshot(const std::string& pngPath) {
    // Read without alpha: what the back buffer holds there depends on the renderer, the screen is opaque.
    Vec2i size = ScreenSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        Log::Error("Screenshot " + pngPath + " failed: " + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::Error("Screenshot " + pngPath + " failed: " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
