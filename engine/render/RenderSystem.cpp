#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderRegistry.h"

namespace eng {

RenderSystem::RenderSystem(IRenderBackend* backend)
    : backend_(backend != nullptr && !backend->IsNull() ? backend : nullptr), textures_(backend), sprites_(textures_) {}

RenderSystem::~RenderSystem() {
    for (Renderer* r : renderers_) r->registryIndex_ = -1;
}

RenderSystem& RenderSystem::Current() { return Engine::Current().renderSystem(); }

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.registryIndex_ >= 0) return;
    renderer.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    int i = renderer.registryIndex_;
    if (i < 0 || static_cast<size_t>(i) >= renderers_.size() || renderers_[static_cast<size_t>(i)] != &renderer) return;
    Renderer* last = renderers_.back();
    renderers_[static_cast<size_t>(i)] = last;
    last->registryIndex_ = i;
    renderers_.pop_back();
    renderer.registryIndex_ = -1;
}

void RenderSystem::CamerasInOrder(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Camera::All())
        if (c->isActiveAndEnabled() && c->node().activeInHierarchy()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderSystem::Gather(const Camera& camera, const CameraProjection& projection, std::vector<Renderer*>& out) const {
    struct Entry {
        Renderer* renderer;
        float distance;
    };
    std::vector<Entry> entries;
    entries.reserve(renderers_.size());
    for (Renderer* r : renderers_) {
        if (!r->alive() || !r->isActiveAndEnabled() || !r->node().activeInHierarchy()) continue;
        if ((camera.cullingMask & (1u << r->node().layer())) == 0) continue;
        if (r->DrawsInOverlay() || !r->DrawnBy(camera)) continue;
        entries.push_back({r, projection.ToView(r->transform().position()).z});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer) return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.renderer->serial() < b.renderer->serial();
    });
    out.clear();
    for (const Entry& e : entries) out.push_back(e.renderer);
}

void RenderSystem::Render() {
    stats_ = FrameStats{};
    if (backend_ == nullptr || !enabled_) return;
    Vec2i size = backend_->ScreenSize();
    std::vector<Camera*> cameras;
    CamerasInOrder(cameras);
    Vec2 screen{static_cast<float>(size.x), static_cast<float>(size.y)};
    for (Camera* c : cameras) RenderCamera(*c, screen);
    RenderOverlay(screen);
}

void RenderSystem::GatherOverlay(std::vector<Renderer*>& out) const {
    out.clear();
    for (Renderer* r : renderers_)
        if (r->alive() && r->isActiveAndEnabled() && r->node().activeInHierarchy() && r->DrawsInOverlay()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
}

void RenderSystem::RenderOverlay(Vec2 screenPixels) {
    if (backend_ == nullptr) return;
    std::vector<Renderer*> order;
    GatherOverlay(order);
    if (order.empty()) return;
    CameraProjection projection = CameraProjection::ScreenPixels(screenPixels);
    RenderView view{projection, *backend_};
    DrawBatcher batcher(*backend_, projection);
    QuadBatch batch;
    for (Renderer* r : order)
        if (r->Draw(view, batcher, batch)) ++stats_.renderers;
    batcher.Flush();
    stats_.quads += batcher.quads();
    stats_.draws += batcher.draws();
}

void RenderSystem::RenderCamera(const Camera& camera, Vec2 screenPixels) {
    if (backend_ == nullptr) return;
    ++stats_.cameras;
    if (camera.clearColor) {
        // The camera's own background: a screen-sized rectangle, over whatever earlier cameras drew.
        Color c = camera.backgroundColor;
        Vertex quad[4] = {{{0, 0}, {0, 0}, c}, {{screenPixels.x, 0}, {1, 0}, c},
                          {{screenPixels.x, screenPixels.y}, {1, 1}, c}, {{0, screenPixels.y}, {0, 1}, c}};
        int indices[6] = {0, 1, 2, 0, 2, 3};
        backend_->Draw(0, quad, indices, Blend::Alpha, nullptr);
        ++stats_.draws;
    }
    CameraProjection projection(camera, screenPixels);
    std::vector<Renderer*> order;
    Gather(camera, projection, order);
    RenderView view{projection, *backend_};
    DrawBatcher batcher(*backend_, projection);
    QuadBatch batch;
    for (Renderer* r : order)
        if (r->Draw(view, batcher, batch)) ++stats_.renderers;
    batcher.Flush();
    stats_.quads += batcher.quads();
    stats_.draws += batcher.draws();
}

}  // namespace eng
