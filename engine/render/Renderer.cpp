#include "engine/render/Renderer.h"

#include "engine/app/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderRegistry.h"

namespace eng {

const std::shared_ptr<const Material>& Renderer::DefaultMaterial() {
    static const std::shared_ptr<const Material> material = std::make_shared<const Material>("Sprite");
    return material;
}

Renderer::~Renderer() {
    // Normally OnDisable has run; this covers a renderer torn down with its engine half gone.
    if (registryIndex_ >= 0 && Engine::HasCurrent()) Engine::Current().renderSystem().Remove(*this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    shared_ = material ? std::move(material) : DefaultMaterial();
    own_.reset();
}

Material& Renderer::material() {
    if (!own_) own_ = std::make_unique<Material>(*shared_);
    return *own_;
}

bool Renderer::Draw(const RenderView& view, DrawBatcher& out, QuadBatch& batch) const {
    batch.Clear();
    BuildQuads(view, batch);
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
    if (r.IsReading() && shader != activeMaterial().shader()) material().SetShader(shader);
}

void Renderer::OnEnable() {
    if (Engine::HasCurrent()) Engine::Current().renderSystem().Add(*this);
}

void Renderer::OnDisable() {
    if (Engine::HasCurrent()) Engine::Current().renderSystem().Remove(*this);
}

}  // namespace eng
