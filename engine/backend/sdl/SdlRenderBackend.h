#pragma once
// The desktop renderer: one resizable portrait window and an SDL renderer, accelerated with vsync when
// the machine has it, the software renderer otherwise (offscreen and dummy video drivers, no GPU).
// Batches go through SDL_RenderGeometry; SDL counts pixels and texture rows from the top, so every
// y and v is turned over here and nowhere else. Text comes from SDL2_ttf, cached per size and string.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/IRenderBackend.h"
#include "engine/backend/sdl/SdlOptions.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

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

    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(TextureId texture, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend,
              const PixelRect* clip) override;
    // Rasterised with DejaVu Sans; measured without a texture when the font cannot be opened.
    TextImage RenderText(int pixelSize, std::string_view utf8) override;
    // SDL2_ttf's own measure of the line (no texture); the built-in table when the font is missing.
    Vec2i MeasureText(int pixelSize, std::string_view utf8) override;

    bool ReadPixels(std::vector<uint8_t>& rgba, Vec2i& size) override;
    // Writes the frame drawn so far as PNG; call it after drawing and before Present.
    bool SaveScreenshot(const std::string& pngPath) override;

    bool IsSoftware() const { return software_; }  // the software renderer is in use

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // the picture's size; the SDL texture may hold one more column and row
    };
    struct TextEntry {
        TextureId id = 0;
        Vec2i size;
        uint64_t lastFrame = 0;  // the frame it was last asked for
    };
    SdlRenderBackend(std::shared_ptr<SdlContext> context, SDL_Window* window, SDL_Renderer* renderer, bool software,
                     std::string fontPath);
    TextureId Keep(SDL_Texture* texture, int width, int height);  // a new id for a texture made here
    // Pixels as the SDL texture takes them. The software renderer samples texel floor(u * (size - 1)), so
    // the last column and row would never show: for it the picture gets a copy of them as a margin.
    const uint8_t* Prepare(const uint8_t* rgba, int width, int height);
    TTF_Font* FontAt(int pixelSize);                              // opened on first use; null without a font
    void DropStaleText();                                         // textures of texts no longer shown

    std::shared_ptr<SdlContext> context_;  // first member: released after the window and renderer
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool software_;
    std::string fontPath_;
    bool fontFailed_ = false;    // reported once; text is then measured only
    bool ttfStarted_ = false;
    std::unordered_map<TextureId, TextureEntry> textures_;
    TextureId nextId_ = 1;
    std::unordered_map<int, TTF_Font*> fonts_;           // by pixel size
    std::unordered_map<std::string, TextEntry> texts_;   // by size and text
    uint64_t frame_ = 0;
    int frameHeight_ = 0;        // output height at Begin: turns our y-up pixels into SDL's y-down
    std::vector<uint8_t> scratch_;        // pixels on their way to a texture
    std::vector<SDL_Vertex> vertexScratch_;
};

}  // namespace eng
