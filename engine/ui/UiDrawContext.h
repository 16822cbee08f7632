#pragma once
// What a graphic draws with while its canvas is drawn for one view: the view's projection and
// backend, where the quads go, and the opacity its canvas groups give it. Emit takes a graphic's quads
// from its own space to the world, colours them and runs them through its material's shader, or the UI
// shader while a colour effect is on its node.
#include <vector>

#include "engine/render/DrawBatcher.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiQuad.h"

namespace eng {

class Canvas;
class Graphic;
class Transform;

class UiDrawContext {
public:
    UiDrawContext(const RenderView& view, DrawBatcher& out, const Canvas& canvas) : view(view), out(out), canvas(canvas) {}

    const RenderView& view;
    DrawBatcher& out;
    const Canvas& canvas;
    float alpha = 1;  // product of the canvas groups above the graphic being drawn

    // Screen pixels per unit of a node's own space where the node is (text is rasterised at this size).
    float PixelsPerUnit(const Transform& t) const;
    // The graphic's quads (its own space) with a texture (0: the colour alone), in one colour.
    // sprite, when given, is the source of the grey and silhouette copies a colour effect needs.
    void Emit(const Graphic& g, TextureId texture, const std::vector<UiQuad>& quads, Color color,
              const Sprite* sprite = nullptr);
    // Quads in the world with their own colours, straight to the output with a blend (the shine band).
    void EmitWorld(TextureId texture, Blend blend, const std::vector<Quad>& quads);

private:
    QuadBatch batch_;
};

}  // namespace eng
