/*
 * Lays out, scales, draws and orders the root canvases of the UI. UpdateLayout takes a screen
 * size, has PlaceRoot size and place the root rectangle for the effective mode, then walks the
 * tree so that each child is synced after its parent. It runs on enable, on update and again in
 * Draw with the view's own screen size. Enabled canvases sit in one shared list, filled and
 * emptied by OnEnable and OnDisable, from which InHitOrder picks and sorts those that can take
 * taps.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/UiRect.h"

namespace eng {

ENG_COMPONENT(Canvas);

namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
Vec2 ScreenPixels() {
    Vec2i s = Screen::size();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}
// How far the ray reaches back in front of an overlay canvas: elements may sit at any anchored z.
constexpr float kOverlayRayStart = -10000.0f;
}  // namespace

void Canvas::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r("renderMode", renderMode);
    r("camera", camera);
    r("referenceResolution", referenceResolution);
    r("matchWidthOrHeight", matchWidthOrHeight);
    r("planeDistance", planeDistance);
    r("referencePixelsPerUnit", referencePixelsPerUnit);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    EnabledCanvases().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    auto& list = EnabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Hands the rectangle back, since PlaceRoot may have marked it as driven.
    if (UiRect* root = rootRect()) root->SetDrivenByCanvas(false);
}

// This is the live list, so enabling or disabling a canvas while looping over it changes it
// underfoot.
const std::vector<Canvas*>& Canvas::All() { return EnabledCanvases(); }

CanvasRenderMode Canvas::effectiveMode() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera && !camera) return CanvasRenderMode::ScreenSpaceOverlay;
    return renderMode;
}

Camera* Canvas::eventCamera() const {
    switch (effectiveMode()) {
        case CanvasRenderMode::ScreenSpaceOverlay: return nullptr;
        case CanvasRenderMode::ScreenSpaceCamera: return camera.get();
        case CanvasRenderMode::WorldSpace: return camera ? camera.get() : Camera::Main();
    }
    return nullptr;
}

float Canvas::ScaleFactorFor(Vec2 screen) const {
    if (effectiveMode() == CanvasRenderMode::WorldSpace) return 1;
    // Without a positive size on both sides the ratios below have no usable logarithm, so the
    // canvas stays unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending logarithms lets twice as wide and half as high cancel out evenly. A 2160 x 1920
    // screen against a 1080 x 1920 reference gives 1 and 0; at a match of 0.5 the factor is 2^0.5,
    // about 1.41, and the canvas measures about 1527 x 1358 units.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

float Canvas::scaleFactor() const { return ScaleFactorFor(ScreenPixels()); }

Vec2 Canvas::size() const {
    if (effectiveMode() == CanvasRenderMode::WorldSpace) {
        UiRect* root = rootRect();
        return root ? root->size() : Vec2{};
    }
    Vec2 screen = ScreenPixels();
    return screen / ScaleFactorFor(screen);
}

bool Canvas::isRootCanvas() const {
    for (Node* p = node().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* found = nullptr;
    // No early exit: each canvas found higher up replaces the last, which leaves the topmost.
    for (const Node* n = &node; n; n = n->parent())
        if (Canvas* c = n->GetComponent<Canvas>()) found = c;
    return found;
}

float Canvas::ReferencePixelsPerUnit(const Node& node) {
    Canvas* c = RootOf(node);
    return c && c->referencePixelsPerUnit > 0 ? c->referencePixelsPerUnit : 100;
}

UiRect* Canvas::rootRect() const { return node().GetComponent<UiRect>(); }

void Canvas::UpdateLayout() const { UpdateLayout(ScreenPixels()); }

namespace {
// Every active rectangle's transform brought in step, parents first, so world positions read right
// wherever the game looks. Inactive panels wait: their getters bring them in step when asked.
// Each rectangle's size is worked out once on the way down and handed to its children.
void SyncTree(const Node& n, const UiRect* parent, Vec2 parentSize) {
    if (!n.activeInHierarchy()) return;
    const UiRect* r = n.GetComponent<UiRect>();
    Vec2 size;
    if (r) {
        r->SyncBelow(parent, parentSize);
        size = r->SizeWithin(parentSize);
    }
    // Below a node without a UiRect the children get a null parent and a zero size, not those of a
    // rectangle further up.
    for (int i = 0; i < n.childCount(); ++i) SyncTree(*n.Child(i), r, size);
}
}  // namespace

void Canvas::UpdateLayout(Vec2 screen) const {
    UiRect* root = rootRect();
    if (!root || !isRootCanvas()) return;
    PlaceRoot(*root, screen);
    root->Sync();
    // Taken after PlaceRoot, which may have resized the root.
    const Vec2 size = root->size();
    for (int i = 0; i < node().childCount(); ++i) SyncTree(*node().Child(i), root, size);
}

void Canvas::PlaceRoot(UiRect& root, Vec2 screen) const {
    CanvasRenderMode mode = effectiveMode();
    if (mode == CanvasRenderMode::WorldSpace) {
        root.SetDrivenByCanvas(false);
        return;
    }
    root.SetDrivenByCanvas(true);
    float factor = ScaleFactorFor(screen);
    Vec2 canvasSize = screen / factor;
    // With the pivot in the middle, the node's position set below is the centre of the canvas.
    if (root.pivot() != Vec2{0.5f, 0.5f}) root.SetPivot({0.5f, 0.5f});
    if (root.size() != canvasSize) root.SetSize(canvasSize.x, canvasSize.y);
    Transform& t = transform();
    if (mode == CanvasRenderMode::ScreenSpaceOverlay) {
        // Overlay world units are screen pixels: the centre sits at half the screen, and the scale
        // turns canvas units into pixels.
        t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
        t.SetRotation(Quat{});
        t.SetLocalScale({factor, factor, factor});
        return;
    }
    // effectiveMode() reports camera mode only with a camera set, so the reference can be followed
    // here.
    const Camera& cam = *camera;
    const Transform& ct = cam.transform();
    // The height the camera sees at the plane. A 60 degree view at distance 100 spans about 115.5
    // units, so a canvas 1920 units high is scaled by about 0.06.
    float worldHeight = cam.orthographic ? 2 * cam.orthographicSize
                                         : 2 * planeDistance * std::tan(cam.fieldOfView * 0.5f * kDeg2Rad);
    float s = canvasSize.y > 0 ? worldHeight / canvasSize.y : 1;
    t.SetPosition(ct.position() + ct.rotation().Rotate({0, 0, planeDistance}));
    t.SetRotation(ct.rotation());
    // The canvas sits under a parent possibly scaled; local scale is what reaches the world here.
    Vec3 parentScale = node().parent() ? node().parent()->transform().lossyScale() : Vec3{1, 1, 1};
    // A parent axis flattened to nearly zero leaves the scale undivided rather than blowing it up.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    t.SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(s, parentScale.z)});
}

Ray Canvas::PointerRay(Vec2 screen) const {
    if (Camera* cam = eventCamera()) return cam->ScreenPointToRay(screen);
    return {{screen.x, screen.y, kOverlayRayStart}, {0, 0, 1}};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (Camera* cam = eventCamera()) return cam->WorldToScreenPoint(world).xy();
    return world.xy();
}

bool Canvas::DrawsInOverlay() const { return effectiveMode() == CanvasRenderMode::ScreenSpaceOverlay; }

bool Canvas::DrawnBy(const Camera& cam) const {
    return effectiveMode() != CanvasRenderMode::ScreenSpaceCamera || camera.get() == &cam;
}

bool Canvas::Draw(const RenderView& view, DrawBatcher& out, QuadBatch& /*batch*/) const {
    if (!isRootCanvas() || !rootRect()) return false;
    // The view's screen may differ in size from the one OnUpdate used, so the tree is placed again
    // before drawing.
    UpdateLayout(view.projection.screen());
    return CanvasDrawer::Draw(*this, view, out);
}

void Canvas::InHitOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : EnabledCanvases())
        if (c->alive() && c->isActiveAndEnabled() && c->isRootCanvas() && c->rootRect()) out.push_back(c);
    struct Key {
        bool overlay;
        float cameraDepth;
        float distance;
    };
    auto key = [](const Canvas* c) {
        Key k{c->effectiveMode() == CanvasRenderMode::ScreenSpaceOverlay, 0, 0};
        if (Camera* cam = c->eventCamera()) {
            k.cameraDepth = cam->depth;
            const Transform& ct = cam->transform();
            // Measured along the camera's forward axis, so canvases side by side at the same depth
            // tie.
            k.distance = Vec3::Dot(c->transform().position() - ct.position(), ct.forward());
        }
        return k;
    };
    // Each rule decides only when the ones before it tie. A camera of depth 2 beats one of depth 1
    // whatever the sorting layers, and serial() comes last to settle what is still equal.
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) {
        Key ka = key(a), kb = key(b);
        if (ka.overlay != kb.overlay) return ka.overlay;
        if (!ka.overlay && ka.cameraDepth != kb.cameraDepth) return ka.cameraDepth > kb.cameraDepth;
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer > b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        if (!ka.overlay && ka.distance != kb.distance) return ka.distance < kb.distance;
        return a->serial() > b->serial();
    });
}

}  // namespace eng
