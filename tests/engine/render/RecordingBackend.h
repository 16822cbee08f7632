/*
 * Captures what is sent to the renderer as plain data that tests can read back. The host puts the
 * recorder into a headless platform, moves that into an engine and keeps a pointer for inspection.
 * Draws are cleared at the start of a frame, so they can be read after it ends, while textures and
 * texts pile up for the recorder's lifetime.
 */
#pragma once
// A render backend for tests that keeps every texture and draw it is handed, and an engine that draws
// onto one (the headless platform with the null renderer swapped for it).
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/IRenderBackend.h"
#include "engine/backend/headless/HeadlessPlatform.h"

namespace eng::test {

class RecordingBackend final : public IRenderBackend {
public:
    struct DrawCall {
        TextureId texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Blend blend;
        bool clipped;
        PixelRect clip;
    };
    struct TextureRecord {
        int width, height;
        std::vector<uint8_t> pixels;
        bool alive;
    };

    explicit RecordingBackend(Vec2i size = {540, 960}) : size_(size) {}
    Vec2i ScreenSize() const override { return size_; }
    void Begin(Color) override {
        ++frames;
        draws.clear();
    }
    void Present() override {}
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override {
        // The pixels are copied at four bytes each, so the source buffer must hold width * height
        // * 4 bytes; 64 x 32 takes 8192.
        textures.push_back({width, height, std::vector<uint8_t>(rgba, rgba + width * height * 4), true});
        // An id is the record's position plus one: the first texture gets 1, and 0 is not handed
        // out.
        return static_cast<TextureId>(textures.size());
    }
    void UpdateTexture(TextureId id, const uint8_t* rgba) override {
        // The id must come from CreateTexture, as the index is not checked. The size stays as
        // created.
        TextureRecord& t = textures[id - 1];
        t.pixels.assign(rgba, rgba + t.width * t.height * 4);
    }
    // The record is only marked, because erasing it would shift the ids after it.
    void DestroyTexture(TextureId id) override { textures[id - 1].alive = false; }
    void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend,
              const PixelRect* clip) override {
        // Vertices, indices and clip are copied, so the record outlives the caller's buffers. A
        // null clip is stored as an unclipped draw with a default rectangle.
        draws.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend,
                         clip != nullptr, clip ? *clip : PixelRect{}});
    }
    TextImage RenderText(int pixelSize, std::string_view utf8) override {
        TextImage image = IRenderBackend::RenderText(pixelSize, utf8);
        texts.push_back({pixelSize, std::string(utf8)});
        // The fixed id lets tests recognise text quads; it has no entry of its own in textures.
        image.texture = kTextTexture;
        return image;
    }

    static constexpr TextureId kTextTexture = 9999;
    int frames = 0;
    std::vector<DrawCall> draws;  // of the current frame
    std::vector<TextureRecord> textures;
    std::vector<std::pair<int, std::string>> texts;

private:
    Vec2i size_;
};

// A headless engine whose frames draw onto a RecordingBackend.
class RecordingHost {
public:
    explicit RecordingHost(Vec2i screen = {540, 960}) {
        HeadlessOptions options;
        options.screen = screen;
        PlatformServices platform = MakeHeadlessPlatform(options);
        auto backend = std::make_unique<RecordingBackend>(screen);
        // The pointer must be taken before the move below empties the unique_ptr.
        backend_ = backend.get();
        platform.render = std::move(backend);
        engine_ = std::make_unique<Engine>(std::move(platform));
    }
    Engine& engine() { return *engine_; }
    RecordingBackend& backend() { return *backend_; }
    void Frame() { engine_->Tick(); }

private:
    // Not owned here; ownership went into the engine with the platform.
    RecordingBackend* backend_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng::test
