#pragma once
// The base of everything the render system draws (sprites, lines, world text): where it sorts and which
// material draws it. Renderers share their material until the first call of material(), which gives the
// renderer its own copy, so a tint or a scroll on one enemy leaves the others alone.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderView.h"

namespace eng {

class Camera;
class DrawBatcher;

class Renderer : public Behaviour {
public:
    ~Renderer() override;
    int sortingLayer = 0;  // drawn in increasing layer, then increasing order, then far to near
    int sortingOrder = 0;

    // The material as shared with other renderers (the engine's plain Sprite material by default).
    const Material& sharedMaterial() const { return *shared_; }
    // Shares another material; drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    // This renderer's own material, copied from the shared one on the first call; write to it freely.
    Material& material();
    // What draws this renderer now: its own copy if it has one, otherwise the shared material.
    const Material& activeMaterial() const { return own_ ? *own_ : *shared_; }
    bool hasOwnMaterial() const { return own_ != nullptr; }

    // This frame's quads in world space, seen by the view's camera; nothing when there is nothing to draw.
    virtual void BuildQuads(const RenderView& view, QuadBatch& out) const = 0;
    // Draws for one view; false when nothing was drawn. By default the quads of BuildQuads through the
    // material's shader; a renderer drawn in many parts (a UI canvas: clip rectangles, several shaders)
    // draws them itself. batch is scratch space.
    virtual bool Draw(const RenderView& view, DrawBatcher& out, QuadBatch& batch) const;
    // Drawn in screen pixels after every camera (overlay canvases) instead of by the cameras.
    virtual bool DrawsInOverlay() const { return false; }
    // Whether a camera that sees its layer draws it (a canvas on a camera's plane: that camera only).
    virtual bool DrawnBy(const Camera& /*camera*/) const { return true; }

    // sortingLayer, sortingOrder, shader (a name), and "material": the own material's floats, vectors and
    // textures (by sprite name, with scale and offset), when it has any.
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The plain Sprite material every renderer starts with.
    static const std::shared_ptr<const Material>& DefaultMaterial();

private:
    friend class RenderSystem;
    std::shared_ptr<const Material> shared_ = DefaultMaterial();
    std::unique_ptr<Material> own_;
    int registryIndex_ = -1;  // place in the render system's list while enabled
};

}  // namespace eng
