/*
 * Draws batches of triangles and cached text through an SDL renderer. A frame runs from Begin,
 * which fixes the height used to turn y over, through Draw calls to Present, which also ages the
 * text cache. Textures live in one table under numeric ids; rendered texts are ordinary entries of
 * that table, with a second map from size and string to id. Whether the software renderer is in
 * use decides the texture margin and the handling of turned sprites, so it is settled once in
 * Create.
 */
#include "engine/backend/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/backend/sdl/SdlContext.h"
#include "engine/base/Log.h"

namespace eng {
namespace {
Uint8 ToByte(float channel) {
    float c = Clamp01(channel);
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the
    // result within 0 to 255.
    return static_cast<Uint8>(c * 255.0f + 0.5f);
}

// A coordinate within a thousandth of a pixel of a whole one becomes it. The software renderer truncates
// corners to whole pixels when it maps textures, so text placed on the pixel grid but a rounding error
// below it would show one texel column twice and lose another.
float NearInteger(float v) {
    float r = std::round(v);
    // 11.9996 becomes 12, while 11.99 stays as it is, so deliberate positions between pixels
    // survive.
    return std::fabs(v - r) < 1e-3f ? r : v;
}

// SDL's software renderer draws two triangles that make an upright rectangle as one copy of the
// texture's rectangle, which loses a quarter turn: a sprite turned by 90 degrees comes out flipped
// instead. A triangle whose texture runs across the screen's axes is moved off the pixel grid by a
// hundredth of a pixel, so its pair is drawn as the triangles they are.
void KeepQuarterTurns(std::vector<SDL_Vertex>& v, std::span<const int> indices) {
    // Without indices every three vertices in a row form a triangle, as SDL_RenderGeometry reads
    // them.
    size_t count = indices.empty() ? v.size() : indices.size();
    auto at = [&](size_t k) -> SDL_Vertex& { return v[indices.empty() ? k : static_cast<size_t>(indices[k])]; };
    for (size_t k = 0; k + 2 < count; k += 3) {
        SDL_Vertex& a = at(k);
        const SDL_Vertex& b = at(k + 1);
        const SDL_Vertex& c = at(k + 2);
        // Along an edge that is upright on screen, the texture's u changes: the picture is turned.
        auto turned = [](const SDL_Vertex& p, const SDL_Vertex& q) {
            // Exact comparison works because Draw has already passed the positions through
            // NearInteger, which removes small rounding differences between corners.
            bool upright = p.position.x == q.position.x && p.position.y != q.position.y;
            bool level = p.position.y == q.position.y && p.position.x != q.position.x;
            return (upright && p.tex_coord.x != q.tex_coord.x) || (level && p.tex_coord.y != q.tex_coord.y);
        };
        // The shift is ten times NearInteger's tolerance. A corner shared through the indices
        // moves for all its triangles, so no gap opens between them.
        if (turned(a, b) || turned(b, c) || turned(c, a)) a.position.x += 0.01f;
    }
}

SDL_BlendMode ToSdl(Blend blend) {
    switch (blend) {
        case Blend::Additive: return SDL_BLENDMODE_ADD;
        case Blend::Multiply: return SDL_BLENDMODE_MUL;
        case Blend::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Gives fully transparent pixels the colour of their visible neighbours, so linear filtering at a
// sprite's edge blends towards its own colour instead of towards black.
void BleedIntoTransparency(std::vector<uint8_t>& px, int w, int h) {
    // Neighbours are read from this untouched copy. Reading from px would let colours filled in
    // earlier count for later pixels and smear along the scan direction.
    std::vector<uint8_t> src(px);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            if (src[i + 3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    size_t j = (static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)) * 4;
                    if (src[j + 3] == 0) continue;
                    r += src[j];
                    g += src[j + 1];
                    b += src[j + 2];
                    ++n;
                }
            // With no visible neighbour there is no colour to take, and the pixel keeps its own.
            if (n == 0) continue;
            // Only the colour changes; alpha stays 0, so the pixel remains invisible unless
            // filtering mixes it with a neighbour.
            px[i] = static_cast<uint8_t>(r / n);
            px[i + 1] = static_cast<uint8_t>(g / n);
            px[i + 2] = static_cast<uint8_t>(b / n);
        }
}

constexpr int kMaxFonts = 32;             // font sizes kept open
constexpr uint64_t kTextKeepFrames = 60;  // a text unseen this long gives its texture back
// Reaching this count makes DropStaleText stricter, but it is no hard limit: texts asked for in
// the current frame are kept, so one frame can go beyond it.
constexpr size_t kMaxTexts = 1024;
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(std::shared_ptr<SdlContext> context,
                                                           const SdlOptions& options, std::string& error) {
    // With high-DPI allowed, the output can have more pixels than the window size asked for.
    // Layout must therefore use ScreenSize, not the options' width and height.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.hiddenWindow ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (window == nullptr) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    bool software = options.softwareRenderer;
    SDL_Renderer* renderer = nullptr;
    // Stands in the error text when the software renderer was requested and the accelerated one
    // never tried.
    std::string reason = "not asked for";
    if (!software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) reason = SDL_GetError();
    }
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) {
            error = "no renderer could start (accelerated: " + reason + "; software: " + SDL_GetError() + ")";
            SDL_DestroyWindow(window);
            return nullptr;
        }
        if (!software) Log::Info("No accelerated renderer (" + reason + "); drawing with the software renderer");
        // Set after a fallback as well, because margins and quarter turns depend on the renderer
        // actually running, not on the one requested.
        software = true;
    }
    SDL_RendererInfo info;
    // Vsync is read back from the renderer, since asking for it does not guarantee it.
    bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    context->SetMainWindow(SDL_GetWindowID(window), vsync);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The constructor is private, so make_unique cannot call it. The context is moved only here,
    // after its last use above.
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(std::move(context), window, renderer, software, options.fontPath));
}

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SdlContext> context, SDL_Window* window, SDL_Renderer* renderer,
                                   bool software, std::string fontPath)
    : context_(std::move(context)), window_(window), renderer_(renderer), software_(software),
      fontPath_(std::move(fontPath)) {}

// The order matters: textures go before their renderer, fonts before TTF_Quit, and the renderer
// before its window. Cached texts hold only ids into textures_, so the first loop covers them.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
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
    // Kept for the whole frame, so that vertices and clip rectangles are turned over with the same
    // height.
    frameHeight_ = ScreenSize().y;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::Present() {
    SDL_RenderPresent(renderer_);
    // Counts finished frames and serves as the clock for the text cache. A text last asked for in
    // frame 100 survives frame 160 and goes when the count reaches 161, unless the cache is full.
    ++frame_;
    DropStaleText();
}

TextureId SdlRenderBackend::Keep(SDL_Texture* texture, int width, int height) {
    TextureId id = nextId_++;
    // Id 0 means "no texture" to Draw and "failed" to CreateTexture's callers, so it is skipped
    // when the counter wraps.
    if (nextId_ == 0) nextId_ = 1;
    textures_[id] = {texture, width, height};
    return id;
}

// The result points into scratch_ and holds only until the next call. A 2x2 picture takes 16 bytes
// for an accelerated renderer, and 3x3 pixels or 36 bytes for the software one. Width and height
// must be at least 1.
const uint8_t* SdlRenderBackend::Prepare(const uint8_t* rgba, int width, int height) {
    size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    size_t outW = software_ ? w + 1 : w, outH = software_ ? h + 1 : h;
    scratch_.resize(outW * outH * 4);
    for (size_t y = 0; y < outH; ++y) {
        // The extra row, where y equals h, reads row h - 1 again.
        const uint8_t* row = rgba + std::min(y, h - 1) * w * 4;
        uint8_t* out = &scratch_[y * outW * 4];
        std::copy(row, row + w * 4, out);
        // Repeats the last pixel of the row to fill the margin column.
        if (outW > w) std::copy(row + (w - 1) * 4, row + w * 4, out + w * 4);
    }
    // Runs after the margin is filled, so the copied edge pixels get their colours as well.
    BleedIntoTransparency(scratch_, static_cast<int>(outW), static_cast<int>(outH));
    return scratch_.data();
}

TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || rgba == nullptr) return 0;
    int margin = software_ ? 1 : 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width + margin,
                                       height + margin);
    if (t == nullptr) {
        Log::Error(std::string("A texture could not be made: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // The entry has to exist before UpdateTexture, which looks up the id and takes the size from
    // it. The size stored is the picture's, without the margin.
    TextureId id = Keep(t, width, height);
    UpdateTexture(id, rgba);
    return id;
}

// The pixels must be tightly packed RGBA of the size given at creation, as no size is passed here.
// An unknown id or null pixels change nothing.
void SdlRenderBackend::UpdateTexture(TextureId texture, const uint8_t* rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || rgba == nullptr) return;
    const TextureEntry& e = it->second;
    // The pitch counts the margin column: a picture 64 wide has rows of 65 * 4 = 260 bytes in the
    // software case.
    SDL_UpdateTexture(e.texture, nullptr, Prepare(rgba, e.width, e.height), (e.width + (software_ ? 1 : 0)) * 4);
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SdlRenderBackend::Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            Blend blend, const PixelRect* clip) {
    if (vertices.empty()) return;
    SDL_Texture* t = nullptr;
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;  // a texture already given back: nothing to show
        t = it->second.texture;
        SDL_SetTextureBlendMode(t, ToSdl(blend));
    } else {
        // Geometry without a texture takes its blend mode from the renderer, so it is set here and
        // put back to alpha blending at the end.
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    // Before the first Begin no height is stored, and the current output height is used.
    float height = static_cast<float>(frameHeight_ > 0 ? frameHeight_ : ScreenSize().y);
    vertexScratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& s = vertexScratch_[i];
        // On an output 600 pixels high, y = 20 counted from the bottom becomes 580 from the top.
        // Snapping after the subtraction also removes its rounding error.
        s.position = {NearInteger(v.pos.x), NearInteger(height - v.pos.y)};
        // Clamped: the software renderer draws nothing of a triangle with a coordinate past the edge.
        s.tex_coord = {Clamp01(v.uv.x), Clamp01(1.0f - v.uv.y)};
        s.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    }
    // Has to follow the loop above, as it compares and moves screen positions.
    if (software_ && t != nullptr) KeepQuarterTurns(vertexScratch_, indices);
    if (clip != nullptr) {
        // The clip's y is its lower edge, while SDL wants the upper one: with height 600, y = 100
        // and h = 50 the rectangle starts at 600 - 150 = 450.
        SDL_Rect r{clip->x, static_cast<int>(height) - (clip->y + clip->h), clip->w, clip->h};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    SDL_RenderGeometry(renderer_, t, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    if (clip != nullptr) SDL_RenderSetClipRect(renderer_, nullptr);
    if (t == nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The first failure, at whatever size, sets fontFailed_ and ends all later attempts, so the error
// is logged once rather than each frame. A returned font may be closed by a later call, so it must
// not be stored.
TTF_Font* SdlRenderBackend::FontAt(int pixelSize) {
    if (fontFailed_) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            fontFailed_ = true;
            Log::Error(std::string("Text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
            return nullptr;
        }
        ttfStarted_ = true;
    }
    // A full table is emptied at once and refills on demand. Texts already rendered are
    // unaffected, because they are textures and no longer need their font.
    if (static_cast<int>(fonts_.size()) >= kMaxFonts) {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font == nullptr) {
        fontFailed_ = true;
        Log::Error("Text cannot be drawn: the font " + fontPath_ + " did not open (" + TTF_GetError() +
                   "); install fonts-dejavu-core");
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

Vec2i SdlRenderBackend::MeasureText(int pixelSize, std::string_view utf8) {
    if (pixelSize <= 0 || utf8.empty()) return {0, 0};
    TTF_Font* font = FontAt(pixelSize);
    int w = 0, h = 0;
    // The text is copied because a string_view need not end in a zero byte, which SDL_ttf relies
    // on.
    if (font == nullptr || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0)
        return IRenderBackend::MeasureText(pixelSize, utf8);
    return {w, h};
}

// The id belongs to the cache, which frees it once the text goes unused. Callers should ask again
// in each frame they show the text, which also renews its age, and must not destroy the texture
// themselves.
TextImage SdlRenderBackend::RenderText(int pixelSize, std::string_view utf8) {
    if (pixelSize <= 0 || utf8.empty()) return {};
    // The size is digits only, so the first newline always ends it and keys stay distinct even
    // when the text contains newlines: size 24 and "Score" give "24\nScore".
    std::string key = std::to_string(pixelSize);
    key += '\n';
    key.append(utf8);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastFrame = frame_;
        return {it->second.id, it->second.size};
    }
    TTF_Font* font = FontAt(pixelSize);
    if (font == nullptr) return IRenderBackend::RenderText(pixelSize, utf8);
    std::string text(utf8);
    // Rendered in white so that the vertex colours in Draw can tint it; one cached texture then
    // serves every text colour.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // CreateTexture expects bytes in RGBA order, which SDL_ttf's own surface need not have.
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return IRenderBackend::RenderText(pixelSize, utf8);
    Vec2i size{surface->w, surface->h};
    // A surface row may be padded to a larger pitch, so rows are copied one by one into a tightly
    // packed buffer.
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch);
        std::copy(row, row + size.x * 4, &pixels[static_cast<size_t>(y) * static_cast<size_t>(size.x) * 4]);
    }
    SDL_FreeSurface(surface);
    TextureId id = CreateTexture(size.x, size.y, pixels.data());
    if (id == 0) return IRenderBackend::RenderText(pixelSize, utf8);
    // Room is made before the new entry goes in. Ids handed out earlier in this frame stay valid,
    // since their age is 0.
    if (texts_.size() >= kMaxTexts) DropStaleText();
    TextEntry entry{id, size, frame_};
    texts_[std::move(key)] = entry;
    return {entry.id, size};
}

void SdlRenderBackend::DropStaleText() {
    // Past the cap every text not asked for in this frame goes, otherwise those unseen for a while.
    uint64_t keep = texts_.size() >= kMaxTexts ? 0 : kTextKeepFrames;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Erasing returns the next iterator, so the loop advances itself only when an entry stays.
        if (frame_ - it->second.lastFrame > keep) {
            DestroyTexture(it->second.id);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Rows come out from the top down. Call it before Present, after which the back buffer's contents
// are no longer defined.
bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, Vec2i& size) {
    size = ScreenSize();
    rgba.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4, 0);
    if (rgba.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.x * 4) != 0) {
        Log::Error(std::string("The screen could not be read: ") + SDL_GetError());
        return false;
    }
    // What the back buffer holds as alpha depends on the renderer; the screen itself is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool SdlRenderBackend::SaveScreenshot(const std::string& pngPath) {
    // Read without alpha: what the back buffer holds there depends on the renderer, the screen is opaque.
    Vec2i size = ScreenSize();
    // Rows of this surface may be padded, so the read below uses its own pitch rather than width *
    // 3.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        Log::Error("Screenshot " + pngPath + " failed: " + SDL_GetError());
        return false;
    }
    // No file is written when the read fails. SDL_image reports through SDL's error text, so one
    // message covers both steps.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::Error("Screenshot " + pngPath + " failed: " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
