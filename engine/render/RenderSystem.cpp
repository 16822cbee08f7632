/*
 * Picks what each camera draws, puts it in order and sends it to the backend. Render walks the
 * cameras by depth and then the overlay; for each camera, particles are collected, Gather makes
 * one sorted list of renderers, skeletons and particle batches, and a DrawBatcher takes them in
 * that order. The registration lists hold plain pointers, so whatever joins has to leave before it
 * is destroyed. Renderers and particles build into the same scratch batch, so each one's quads
 * must be handed on before the next begins.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/ParticleQuads.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/SkeletonQuads.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {

// A null backend object is stored as nullptr, so the drawing methods need only one test.
RenderSystem::RenderSystem(IRenderBackend* backend)
    : backend_(backend != nullptr && !backend->IsNull() ? backend : nullptr), textures_(backend), sprites_(textures_) {}

RenderSystem::~RenderSystem() {
    // Renderers can outlive this list. With the index at -1, their destructor no longer tries to
    // leave it.
    for (Renderer* r : renderers_) r->registryIndex_ = -1;
}

void RenderSystem::Add(skel::SkeletonAnimation& skeleton) {
    if (std::find(skeletons_.begin(), skeletons_.end(), &skeleton) == skeletons_.end()) skeletons_.push_back(&skeleton);
}

void RenderSystem::Remove(skel::SkeletonAnimation& skeleton) {
    auto it = std::find(skeletons_.begin(), skeletons_.end(), &skeleton);
    // The last skeleton takes the freed place, so the list does not keep its order; Gather sorts
    // anyway.
    if (it == skeletons_.end()) return;
    *it = skeletons_.back();
    skeletons_.pop_back();
}

RenderSystem& RenderSystem::Current() { return Engine::Current().renderSystem(); }

void RenderSystem::Add(Renderer& renderer) {
    if (renderer.registryIndex_ >= 0) return;
    renderer.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    int i = renderer.registryIndex_;
    // The slot must really hold this renderer, otherwise a stale index would throw out another
    // one.
    if (i < 0 || static_cast<size_t>(i) >= renderers_.size() || renderers_[static_cast<size_t>(i)] != &renderer) return;
    Renderer* last = renderers_.back();
    // Removal in constant time: taking A out of [A, B, C] gives [C, B], and C's index becomes 0.
    // When the renderer is itself the last one, the line for last gives it index i again, so the
    // reset to -1 has to come at the end.
    renderers_[static_cast<size_t>(i)] = last;
    last->registryIndex_ = i;
    renderers_.pop_back();
    renderer.registryIndex_ = -1;
}

void RenderSystem::CamerasInOrder(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Camera::All())
        if (c->isActiveAndEnabled() && c->node().activeInHierarchy()) out.push_back(c);
    // The sort is stable so that cameras of equal depth stay in the order of Camera::All().
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void RenderSystem::Gather(const Camera& camera, const CameraProjection& projection, std::vector<Renderer*>& out) const {
    static const std::vector<ParticleBatch> kNoParticles;
    std::vector<DrawEntry> entries;
    Gather(camera, projection, kNoParticles, entries);
    out.clear();
    // Skeleton entries have no renderer and are dropped here, after the full list has been sorted.
    for (const DrawEntry& e : entries)
        if (e.renderer) out.push_back(e.renderer);
}

void RenderSystem::Gather(const Camera& camera, const CameraProjection& projection,
                          const std::vector<ParticleBatch>& particles, std::vector<DrawEntry>& out) const {
    out.clear();
    auto seen = [&](const Node& node) {
        // Each layer is one bit of the mask: layer 3 tests the value 8. Layers must lie in 0 to 31
        // for the shift to be defined.
        return node.activeInHierarchy() && (camera.cullingMask & (1u << node.layer())) != 0;
    };
    for (Renderer* r : renderers_) {
        if (!r->alive() || !r->isActiveAndEnabled() || !seen(r->node())) continue;
        // Overlay renderers are left to GatherOverlay; taking them here as well would draw them
        // twice.
        if (r->DrawsInOverlay() || !r->DrawnBy(camera)) continue;
        DrawEntry e;
        e.renderer = r;
        e.sortingLayer = r->sortingLayer;
        e.sortingOrder = r->sortingOrder;
        e.distance = projection.ToView(r->transform().position()).z;
        e.serial = r->serial();
        out.push_back(e);
    }
    for (skel::SkeletonAnimation* s : skeletons_) {
        if (!s->alive() || !s->isActiveAndEnabled() || !seen(s->node()) || !s->data()) continue;
        DrawEntry e;
        e.skeleton = s;
        e.sortingLayer = s->sortingLayer;
        e.sortingOrder = s->sortingOrder;
        e.distance = projection.ToView(s->transform().position()).z;
        e.serial = s->serial();
        out.push_back(e);
    }
    for (const ParticleBatch& b : particles) {
        if (!b.system || !b.system->alive() || (camera.cullingMask & (1u << b.layer)) == 0) continue;
        DrawEntry e;
        // The entry keeps the address of the batch, so the caller's vector must not grow, shrink
        // or go away while out is in use.
        e.particles = &b;
        e.sortingLayer = b.sortingLayer;
        e.sortingOrder = b.sortingOrder;
        // A particle system sorts as a whole by its own position, whatever the depth of its single
        // particles.
        e.distance = projection.ToView(b.system->transform().position()).z;
        e.serial = b.system->serial();
        out.push_back(e);
    }
    // Entries with the same layer and order go from the largest view distance to the smallest: 10
    // is drawn before 5. The serial settles exact ties, so the order does not flicker between
    // frames though std::sort is not stable and the lists get reshuffled by Remove.
    std::sort(out.begin(), out.end(), [](const DrawEntry& a, const DrawEntry& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.serial < b.serial;
    });
}

void RenderSystem::Render() {
    // Reset before the early return, so a frame that is not drawn reports zeros and not the
    // figures of the one before.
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
    // Distance plays no part in the overlay; the serial alone separates equal layer and order.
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
        // Sent straight to the backend before this camera's batcher exists, so it lies beneath
        // everything the camera draws. The batcher does not know of it, which is why the draw is
        // counted by hand; it is not added to the quads.
        backend_->Draw(0, quad, indices, Blend::Alpha, nullptr);
        ++stats_.draws;
    }
    CameraProjection projection(camera, screenPixels);
    // Refilled for each camera, then left untouched until the loop below ends: entries_ points
    // into particleBatches_, and each batch names a range of particleSprites_.
    particleBatches_.clear();
    particleSprites_.clear();
    if (ParticleWorld::HasCurrent()) ParticleWorld::Current().Collect(particleBatches_, particleSprites_);
    Gather(camera, projection, particleBatches_, entries_);
    RenderView view{projection, *backend_};
    DrawBatcher batcher(*backend_, projection);
    // Gather fills exactly one of the three pointers in an entry, so the last branch can rely on
    // e.renderer.
    for (const DrawEntry& e : entries_) {
        if (e.particles) {
            DrawParticles(*e.particles, batcher);
            ++stats_.renderers;
        } else if (e.skeleton) {
            DrawSkeleton(*e.skeleton, batcher);
            ++stats_.renderers;
        } else if (e.renderer->Draw(view, batcher, scratch_)) {
            ++stats_.renderers;
        }
    }
    // Flush comes before the counts are read, so that what it sends is included in them.
    batcher.Flush();
    stats_.quads += batcher.quads();
    stats_.draws += batcher.draws();
}

void RenderSystem::DrawParticles(const ParticleBatch& batch, DrawSink& out) {
    // Held here so the sprite lives until its quads are built. If it stays null, the particles
    // become untextured quads in their own colours.
    std::shared_ptr<const Sprite> sprite;
    if (batch.sprite && !batch.sprite->empty()) sprite = sprites_.Get(*batch.sprite);
    scratch_.Clear();
    // The batch is a slice of the shared particle list: first 10 and count 4 draw particles 10 to
    // 13. Build appends, hence the Clear before it.
    ParticleQuads::Build(particleSprites_.data() + batch.first, batch.count, sprite.get(), scratch_);
    static const Material kPlain("Sprite");
    if (batch.blend == ParticleBlend::Additive) BuiltinShaders::Additive(kPlain, scratch_, out);
    else BuiltinShaders::Sprite(kPlain, scratch_, out);
}

void RenderSystem::DrawSkeleton(skel::SkeletonAnimation& skeleton, DrawSink& out) {
    skeletonItems_.clear();
    skeleton.CollectDrawItems(skeletonItems_);
    size_t used = 0;
    SkeletonQuads::Build(skeletonItems_, skeleton.transform().position().z, sprites_, skeletonBatches_, used);
    static const Material kPlain("Sprite");
    // skeletonBatches_ is kept between skeletons and may be longer than this one needs, so the
    // loop stops at used and not at the vector's size.
    for (size_t i = 0; i < used; ++i) BuiltinShaders::Sprite(kPlain, skeletonBatches_[i], out);
}

}  // namespace eng
