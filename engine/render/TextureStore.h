#pragma once
// Makes textures on one render backend and gives them back to it. A texture handed out may outlive the
// store (a sprite kept by a static); its backend copy is then already gone with the store and nothing
// dangles. On a backend that draws nothing, textures keep their sizes and never upload pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace eng {

class TextureStore {
public:
    explicit TextureStore(IRenderBackend* backend);  // backend may be null or the null backend
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // True when textures reach the backend (a window or an offscreen screen); false: sizes only.
    bool uploads() const { return state_->backend != nullptr; }
    // A texture of width x height straight-alpha RGBA bytes, rows from the top. rgba may be null when
    // the store does not upload (the caller then skips drawing the pixels at all).
    std::shared_ptr<const Texture> Create(std::string name, int width, int height, const uint8_t* rgba);
    // Replaces the pixels of a texture made here (same size).
    void Update(const Texture& texture, const uint8_t* rgba);
    size_t liveCount() const { return state_->live.size(); }  // textures held on the backend

private:
    // Shared with every texture's deleter, so a texture let go after the store finds the backend gone.
    struct State {
        IRenderBackend* backend = nullptr;
        std::unordered_set<TextureId> live;
    };
    std::shared_ptr<State> state_;
};

}  // namespace eng
