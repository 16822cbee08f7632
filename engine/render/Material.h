#pragma once
// A material: the name of the CPU shader that turns a renderer's quads into draws, and the named values
// that shader reads (floats, 4-vectors, textures with their scale and offset). Renderers share a material
// until one of them writes to it; it then owns a copy (see Renderer::material()).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Material {
public:
    enum class Kind { Float, Vector, Texture };
    // One named value; a texture entry carries its own scale and offset.
    struct Property {
        Kind kind = Kind::Float;
        float number = 0;
        Vec4 vector;
        std::shared_ptr<const Texture> texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };

    explicit Material(std::string shader = "Sprite") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetShader(std::string name) { shader_ = std::move(name); }

    bool HasProperty(std::string_view name) const { return props_.find(name) != props_.end(); }
    // Readers give the fallback when the name is missing or holds another kind.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    void SetVector(std::string_view name, Vec4 value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;  // a vector read as r, g, b, a
    void SetColor(std::string_view name, Color value);
    const Texture* GetTexture(std::string_view name) const;  // none when unset
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    Vec2 GetTextureScale(std::string_view name) const;   // (1, 1) when unset
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name) const;  // (0, 0) when unset
    void SetTextureOffset(std::string_view name, Vec2 offset);

    const std::map<std::string, Property, std::less<>>& properties() const { return props_; }

private:
    const Property* Find(std::string_view name, Kind kind) const;
    Property& Slot(std::string_view name, Kind kind);  // the entry, made or turned into that kind

    std::string shader_;
    std::map<std::string, Property, std::less<>> props_;
};

}  // namespace eng
