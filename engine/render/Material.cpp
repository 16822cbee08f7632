/*
 * Keeps a material's named values in one map, with a single entry and a single kind per name. The
 * getters go through Find, which needs both name and kind to match, and the setters go through
 * Slot, which makes the entry or changes its kind. Colours are stored as vectors, so GetColor and
 * GetVector read the same entry.
 */
#include "engine/render/Material.h"

namespace eng {

const Material::Property* Material::Find(std::string_view name, Kind kind) const {
    auto it = props_.find(name);
    return it != props_.end() && it->second.kind == kind ? &it->second : nullptr;
}

Material::Property& Material::Slot(std::string_view name, Kind kind) {
    auto it = props_.find(name);
    if (it == props_.end()) it = props_.emplace(std::string(name), Property{}).first;
    // A change of kind replaces the whole entry, so nothing of the old value survives: SetFloat on
    // a name that held a texture drops the texture, its scale and its offset.
    if (it->second.kind != kind) it->second = Property{kind};
    return it->second;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* p = Find(name, Kind::Float);
    return p ? p->number : fallback;
}
void Material::SetFloat(std::string_view name, float value) { Slot(name, Kind::Float).number = value; }

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    const Property* p = Find(name, Kind::Vector);
    return p ? p->vector : fallback;
}
void Material::SetVector(std::string_view name, Vec4 value) { Slot(name, Kind::Vector).vector = value; }

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Property* p = Find(name, Kind::Vector);
    return p ? Color{p->vector.x, p->vector.y, p->vector.z, p->vector.w} : fallback;
}
void Material::SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

const Texture* Material::GetTexture(std::string_view name) const {
    const Property* p = Find(name, Kind::Texture);
    return p ? p->texture.get() : nullptr;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Slot(name, Kind::Texture).texture = std::move(texture);
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    const Property* p = Find(name, Kind::Texture);
    return p ? p->scale : Vec2{1, 1};
}
// On a new name this makes a texture entry without a texture, so HasProperty turns true while
// GetTexture still gives null.
void Material::SetTextureScale(std::string_view name, Vec2 scale) { Slot(name, Kind::Texture).scale = scale; }

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* p = Find(name, Kind::Texture);
    return p ? p->offset : Vec2{0, 0};
}
void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Slot(name, Kind::Texture).offset = offset; }

}  // namespace eng
