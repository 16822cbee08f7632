#pragma once
// Draws the world, the same way on every backend that draws: for each enabled camera in increasing
// depth, what is enabled on active nodes whose layer is in the camera's culling mask (renderers, the
// live particles of each particle system, posed skeletons), sorted by sorting layer, sorting order,
// then far to near; each one's quads go through a shader (a renderer's material's; Sprite or Additive
// for particles by their blend; Sprite for skeleton parts) and the camera's projection to the backend.
// After the cameras, the overlay renderers (screen overlay canvases) are drawn in screen pixels by
// sorting layer and order. Runs as the engine's first Render hook, which the engine skips on the null
// backend, so headless runs build no geometry and pose no skeleton at all.
#include <memory>
#include <vector>

#include "engine/app/IRenderBackend.h"
#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSprite.h"
#include "engine/render/DrawEntry.h"
#include "engine/render/DrawSink.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureStore.h"
#include "engine/skeleton/SkeletonDrawItem.h"

namespace eng {

class Camera;
class CameraProjection;
class Renderer;
namespace skel {
class SkeletonAnimation;
}

class RenderSystem {
public:
    explicit RenderSystem(IRenderBackend* backend);  // backend may be null or the null backend
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // One frame onto the backend: every camera (the backend's Begin and Present are the engine's).
    void Render();
    // Frames nobody sees need not be drawn: a headless run with screenshots draws only the frames it keeps.
    void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // One camera onto the backend at a screen size.
    void RenderCamera(const Camera& camera, Vec2 screenPixels);
    // The overlay renderers onto the backend, in screen pixels.
    void RenderOverlay(Vec2 screenPixels);
    // The overlay renderers in drawing order: sorting layer, sorting order, then creation.
    void GatherOverlay(std::vector<Renderer*>& out) const;
    // The renderers a camera sees, in drawing order (particles and skeletons left out).
    void Gather(const Camera& camera, const CameraProjection& projection, std::vector<Renderer*>& out) const;
    // Everything a camera sees, in drawing order: renderers, skeletons, and the particle batches given
    // (as ParticleWorld::Collect makes them; the entries point into that list).
    void Gather(const Camera& camera, const CameraProjection& projection, const std::vector<ParticleBatch>& particles,
                std::vector<DrawEntry>& out) const;
    // Enabled cameras on active nodes in drawing order: increasing depth, then the order they were enabled.
    static void CamerasInOrder(std::vector<Camera*>& out);

    TextureStore& textures() { return textures_; }
    SpriteLibrary& sprites() { return sprites_; }
    IRenderBackend* backend() const { return backend_; }

    // Figures of the last Render (or RenderCamera calls since it).
    struct FrameStats {
        int cameras = 0;
        int renderers = 0;  // renderers, particle systems and skeletons drawn, summed over cameras
        int quads = 0;      // quads that reached the screen
        int draws = 0;      // backend draw calls
    };
    const FrameStats& lastFrame() const { return stats_; }

    // Renderers join while enabled (Renderer::OnEnable / OnDisable).
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    size_t enabledRenderers() const { return renderers_.size(); }
    // Skeletons join while enabled (SkeletonAnimation::OnEnable / OnDisable).
    void Add(skel::SkeletonAnimation& skeleton);
    void Remove(skel::SkeletonAnimation& skeleton);
    size_t enabledSkeletons() const { return skeletons_.size(); }

    static RenderSystem& Current();  // the running engine's

private:
    void DrawParticles(const ParticleBatch& batch, DrawSink& out);
    void DrawSkeleton(skel::SkeletonAnimation& skeleton, DrawSink& out);

    IRenderBackend* backend_;
    TextureStore textures_;
    SpriteLibrary sprites_;
    std::vector<Renderer*> renderers_;
    std::vector<skel::SkeletonAnimation*> skeletons_;
    // Per-frame storage, kept between frames so drawing allocates nothing once warm.
    std::vector<DrawEntry> entries_;
    std::vector<ParticleBatch> particleBatches_;
    std::vector<ParticleSprite> particleSprites_;
    std::vector<skel::SkeletonDrawItem> skeletonItems_;
    std::vector<QuadBatch> skeletonBatches_;
    QuadBatch scratch_;
    FrameStats stats_;
    bool enabled_ = true;
};

}  // namespace eng
