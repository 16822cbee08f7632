#pragma once
// A picture the backend holds, shared by the sprites cut from it and the materials that name it. Made by
// the TextureStore; the backend's copy goes when the last holder lets go, or with the store.
#include <string>

#include "engine/app/IRenderBackend.h"

namespace eng {

class Texture {
public:
    Texture(TextureId id, int width, int height, std::string name)
        : id_(id), width_(width), height_(height), name_(std::move(name)) {}

    TextureId id() const { return id_; }  // 0 on a backend that keeps no pixels (headless): sizes only
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

private:
    TextureId id_;
    int width_;
    int height_;
    std::string name_;
};

}  // namespace eng
