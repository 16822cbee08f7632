#pragma once
// The root of a UI tree: how its rectangles reach the screen and in which order canvases are drawn
// and hit. A canvas on a node with a UiRect owns that rectangle: in the screen-space modes it sizes it
// to the screen divided by the scale factor and places the node itself; in world space the node's
// transform and rectangle are authored and the canvas is a flat object in the world.
//
// Scale factor (screen-space modes): screens of other sizes show the reference layout scaled by
//   2 ^ lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight)
// so 0 keeps the reference width across the screen, 1 the reference height.
//
// A canvas inside another canvas's tree is a plain part of it: only root canvases draw and take taps.
//
// Drawing: a canvas is one renderer of the render system. Overlay canvases draw after every camera, in
// screen pixels, by sorting layer and order; camera canvases draw with their camera and world canvases
// with every camera that sees their layer, both sorted among the world's renderers by sorting layer,
// sorting order and distance (the plane's centre).
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

class UiRect;

enum class CanvasRenderMode {
    ScreenSpaceOverlay,  // in screen pixels, over everything the cameras draw
    ScreenSpaceCamera,   // on a plane in front of its camera, drawn by that camera (overlay without one)
    WorldSpace,          // a flat object in the world, seen by the cameras whose mask holds its layer
};

class Canvas : public Renderer {
public:
    static constexpr int kExecutionOrder = -1100;  // placed before the event system hit-tests

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera;                 // the camera of ScreenSpaceCamera; world space: its event camera
    // sortingLayer and sortingOrder (from Renderer): drawn in increasing layer, then order; later on top.
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;    // 0 = fit the width, 1 = fit the height
    float planeDistance = 100;          // ScreenSpaceCamera: the plane's distance in front of the camera
    float referencePixelsPerUnit = 100; // canvas units per sprite unit (native sizes, 9-slice borders)

    // Screen pixels per canvas unit (1 in world space).
    float scaleFactor() const;
    float ScaleFactorFor(Vec2 screenPixels) const;  // the same for a screen of that size
    // The canvas size in its own units: the screen divided by the scale factor, or the authored
    // rectangle in world space.
    Vec2 size() const;
    // The mode actually used: camera mode without a live camera falls back to overlay.
    CanvasRenderMode effectiveMode() const;
    // The camera that shows the canvas and turns pointer positions into rays (none for overlay).
    Camera* eventCamera() const;
    // The ray of a screen point towards the canvas (overlay: straight into the screen).
    Ray PointerRay(Vec2 screen) const;
    // Where a world point of this canvas lands on the screen.
    Vec2 WorldToScreen(Vec3 world) const;

    // Sizes and places the root rectangle for the screen and brings every rectangle's transform in step
    // (done for every canvas before the event system hit-tests and before drawing).
    void UpdateLayout() const;
    void UpdateLayout(Vec2 screenPixels) const;

    bool isRootCanvas() const;  // no canvas above it: it draws and takes taps itself
    // The root canvas a node draws on (the topmost canvas above it or on it), or none.
    static Canvas* RootOf(const Node& node);
    // Canvas units per sprite unit for a node: its root canvas's referencePixelsPerUnit, 100 without one.
    static float ReferencePixelsPerUnit(const Node& node);
    UiRect* rootRect() const;  // the rectangle on the canvas's own node, or none

    // Enabled root canvases on active nodes, topmost first for taps: overlay canvases by decreasing
    // sorting layer and order, then camera and world canvases by their camera's decreasing depth, then
    // layer and order, nearer first; ties go to the later made. The reverse of drawing order.
    static void InHitOrder(std::vector<Canvas*>& out);
    // Every enabled canvas, in the order it was enabled.
    static const std::vector<Canvas*>& All();

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { UpdateLayout(); }

    void BuildQuads(const RenderView& /*view*/, QuadBatch& /*out*/) const override {}
    bool Draw(const RenderView& view, DrawBatcher& out, QuadBatch& batch) const override;
    bool DrawsInOverlay() const override;
    bool DrawnBy(const Camera& camera) const override;

private:
    void PlaceRoot(UiRect& root, Vec2 screenPixels) const;
};

}  // namespace eng
