/*
 * Destroys each backend texture once, through its last holder or the store, whichever goes first.
 * Both work from the live set, and an id leaves it when its texture is destroyed.
 */
#include "engine/render/TextureStore.h"

#include "engine/base/Log.h"

namespace eng {

// A null backend is stored as no backend at all, so a single pointer test covers both cases
// elsewhere.
TextureStore::TextureStore(IRenderBackend* backend) : state_(std::make_shared<State>()) {
    if (backend != nullptr && !backend->IsNull()) state_->backend = backend;
}

TextureStore::~TextureStore() {
    if (state_->backend != nullptr)
        for (TextureId id : state_->live) state_->backend->DestroyTexture(id);
    state_->live.clear();
    state_->backend = nullptr;
}

std::shared_ptr<const Texture> TextureStore::Create(std::string name, int width, int height, const uint8_t* rgba) {
    TextureId id = 0;
    if (state_->backend != nullptr && rgba != nullptr && width > 0 && height > 0) {
        id = state_->backend->CreateTexture(width, height, rgba);
        if (id == 0) Log::Warning("Texture " + name + " could not be made; it draws as nothing");
        else state_->live.insert(id);
    }
    // The deleter holds the state weakly, so textures do not prolong it; once the store is gone,
    // only the Texture object is freed.
    std::weak_ptr<State> weak = state_;
    return std::shared_ptr<const Texture>(new Texture(id, width, height, std::move(name)), [weak](const Texture* t) {
        if (auto state = weak.lock(); state && t->id() != 0 && state->live.erase(t->id()) > 0)
            state->backend->DestroyTexture(t->id());
        delete t;
    });
}

void TextureStore::Update(const Texture& texture, const uint8_t* rgba) {
    if (state_->backend != nullptr && rgba != nullptr && state_->live.count(texture.id()) > 0)
        state_->backend->UpdateTexture(texture.id(), rgba);
}

}  // namespace eng
