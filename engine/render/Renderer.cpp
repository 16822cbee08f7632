/*
 * Gives renderers their material, their default way of drawing, their place in the render system
 * and their template form. The shared material is read-only here; a write goes through material(),
 * which makes the renderer's own copy, and from then on Draw and Reflect use that copy. Draw runs
 * from BuildQuads through the shader named by the active material into the batcher. OnEnable and
 * OnDisable join and leave the render system, and all contact with it is skipped when no engine is
 * current.
 */
#include "engine/render/Renderer.h"

#include <map>
#include <string>

#include "engine/app/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {
namespace {

// A texture property as templates hold it: the sprite whose texture it is, with its scale and offset.
struct TextureField {
    std::string sprite;  // "" keeps only the scale and offset
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    void Reflect(Reflector& r) {
        r("sprite", sprite);
        r("scale", scale);
        r("offset", offset);
    }
};

// A renderer's own material values in a template: { "floats": {"_lerp": 0.5}, "vectors": {"_Color":
// [1, 0, 0, 1]}, "textures": {"_MainTex": {"sprite": "fx_laser_core", "scale": [2, 1]}} }.
struct MaterialFields {
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, TextureField> textures;
    // Lets Reflect tell a template without material values from one that needs an own copy.
    bool empty() const { return floats.empty() && vectors.empty() && textures.empty(); }
    void Reflect(Reflector& r) {
        r("floats", floats);
        r("vectors", vectors);
        r("textures", textures);
    }

    static MaterialFields From(const Material& m) {
        MaterialFields f;
        for (const auto& [name, p] : m.properties()) {
            switch (p.kind) {
                case Material::Kind::Float: f.floats[name] = p.number; break;
                case Material::Kind::Vector: f.vectors[name] = p.vector; break;
                case Material::Kind::Texture:
                    f.textures[name] = {p.texture ? p.texture->name() : std::string(), p.scale, p.offset};
                    break;
            }
        }
        return f;
    }
    void ApplyTo(Material& m) const {
        for (const auto& [name, v] : floats) m.SetFloat(name, v);
        for (const auto& [name, v] : vectors) m.SetVector(name, v);
        for (const auto& [name, t] : textures) {
            // With no sprite name, no running engine or no such sprite, the material keeps the
            // texture it had, and just the scale and offset below are written.
            if (!t.sprite.empty() && Engine::HasCurrent())
                if (auto sprite = SpriteLibrary::Current().Get(t.sprite)) m.SetTexture(name, sprite->texture);
            m.SetTextureScale(name, t.scale);
            m.SetTextureOffset(name, t.offset);
        }
    }
};

}  // namespace

const std::shared_ptr<const Material>& Renderer::DefaultMaterial() {
    static const std::shared_ptr<const Material> material = std::make_shared<const Material>("Sprite");
    return material;
}

Renderer::~Renderer() {
    // Normally OnDisable has run; this covers a renderer torn down with its engine half gone.
    if (registryIndex_ >= 0 && Engine::HasCurrent()) Engine::Current().renderSystem().Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    // Null falls back to the default, so shared_ always points at a material and activeMaterial()
    // can dereference it unchecked.
    shared_ = material ? std::move(material) : DefaultMaterial();
    // This ends the life of the own copy, so a reference got earlier from material() must not be
    // used afterwards.
    own_.reset();
}

Material& Renderer::material() {
    // Copied once; later calls return the same object with the writes made so far.
    if (!own_) own_ = std::make_unique<Material>(*shared_);
    return *own_;
}

bool Renderer::Draw(const RenderView& view, DrawBatcher& out, QuadBatch& batch) const {
    // The batch is reused from one renderer to the next, so without this the quads of the previous
    // one would be drawn again.
    batch.Clear();
    BuildQuads(view, batch);
    // Stops before the shader runs; the render system leaves a renderer that returns false out of
    // its count.
    if (batch.quads.empty()) return false;
    const Material& m = activeMaterial();
    ShaderRegistry::Find(m.shader())(m, batch, out);
    return true;
}

void Renderer::Reflect(Reflector& r) {
    r("sortingLayer", sortingLayer);
    r("sortingOrder", sortingOrder);
    std::string shader = activeMaterial().shader();
    r("shader", shader);
    // Compared first because material() makes a copy: a template that names "Sprite" for a
    // renderer on the default material leaves it sharing.
    if (r.IsReading() && shader != activeMaterial().shader()) material().SetShader(shader);
    // Values of the renderer's own material, when it has any.
    if (r.IsReading()) {
        MaterialFields fields;
        r("material", fields);
        // Only the names listed in the template are written; other values of the material stay as
        // they were. Empty fields make no own copy.
        if (!fields.empty()) fields.ApplyTo(material());
    } else if (own_ && !own_->properties().empty()) {
        MaterialFields fields = MaterialFields::From(*own_);
        r("material", fields);
    }
}

void Renderer::OnEnable() {
    // Add ignores a renderer that already has an index, so a repeated call does not list it twice.
    if (Engine::HasCurrent()) Engine::Current().renderSystem().Add(*this);
}

void Renderer::OnDisable() {
    if (Engine::HasCurrent()) Engine::Current().renderSystem().Remove(*this);
}

}  // namespace eng
