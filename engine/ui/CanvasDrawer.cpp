/*
 * Walks a canvas's node tree depth first and emits its graphics and shine quads into the batcher.
 * Visit passes opacity and clip down by value, so what a node adds reaches its own subtree and not
 * its siblings. The batcher's clip and ctx.alpha are shared state, set for each node before its
 * components draw. CanvasDrawer::Draw starts with full opacity and no clip, and clears the clip at
 * the end.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/object/Node.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/ShineGeometry.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

struct Walk {
    UiDrawContext& ctx;
    // Scratch buffers kept across nodes, so that each shine reuses their storage.
    std::vector<ShineGeometry::Piece> pieces;
    std::vector<Quad> quads;
    int drawn = 0;

    // The screen rectangle a mask's rectangle covers, inside the clip already in force.
    static std::optional<PixelRect> Clip(const UiRect& r, const RenderView& view, const std::optional<PixelRect>& outer) {
        Vec3 c[4];
        r.GetWorldCorners(c);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vec3& w : c) {
            Vec3 s = view.projection.WorldToScreen(w);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        // Rounds to the nearest pixel edge, so two masks sharing an edge at 10.4 both put it at
        // 10, with neither gap nor overlap.
        int ix0 = static_cast<int>(std::floor(x0 + 0.5f)), iy0 = static_cast<int>(std::floor(y0 + 0.5f));
        int ix1 = static_cast<int>(std::floor(x1 + 0.5f)), iy1 = static_cast<int>(std::floor(y1 + 0.5f));
        if (outer) {
            ix0 = std::max(ix0, outer->x);
            iy0 = std::max(iy0, outer->y);
            ix1 = std::min(ix1, outer->x + outer->w);
            iy1 = std::min(iy1, outer->y + outer->h);
        }
        // Boxes that miss each other would give a negative size; it becomes zero, and Visit then
        // skips the subtree.
        return PixelRect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
    }

    void Shine(const ShineEffect& shine, const UiRect& r) {
        pieces.clear();
        // Pieces come in the rectangle's own space; TransformPoint below takes them to the world.
        ShineGeometry::Build(r.rect(), shine.band(), pieces);
        if (pieces.empty()) return;
        const Transform& t = r.transform();
        Color c = shine.color;
        quads.clear();
        for (const ShineGeometry::Piece& p : pieces) {
            Quad q;
            for (int i = 0; i < 4; ++i)
                q.v[i] = {t.TransformPoint({p.pos[i].x, p.pos[i].y, 0}), {0, 0},
                          {c.r, c.g, c.b, c.a * shine.brightness * ctx.alpha * p.alpha[i]}};
            quads.push_back(q);
        }
        ctx.EmitWorld(0, Blend::Additive, quads);
    }

    void Visit(const Node& n, float alpha, std::optional<PixelRect> clip) {
        if (!n.activeInHierarchy()) return;
        const UiRect* rect = n.GetComponent<UiRect>();
        // A pass of its own before drawing, so a group or mask counts for the whole node even when
        // listed after its graphic. Groups of 0.5 on a parent and 0.5 here give 0.25.
        for (const auto& c : n.components()) {
            if (!c->alive()) continue;
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) alpha *= g->alpha;
            if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->enabled() && rect)
                clip = Clip(*rect, ctx.view, clip);
        }
        if (alpha <= 0) return;
        if (clip && (clip->w <= 0 || clip->h <= 0)) return;
        ctx.alpha = alpha;
        ctx.out.SetClip(clip ? &*clip : nullptr);
        for (const auto& c : n.components()) {
            if (!c->alive()) continue;
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->isActiveAndEnabled() && rect) {
                g->Draw(ctx);
                ++drawn;
            }
            if (auto* s = dynamic_cast<const ShineEffect*>(c.get()); s && s->isActiveAndEnabled() && s->isPlaying() && rect)
                Shine(*s, *rect);
        }
        for (int i = 0; i < n.childCount(); ++i) Visit(*n.Child(i), alpha, clip);
        // Children may have narrowed the clip; the siblings that follow get this node's again.
        ctx.out.SetClip(clip ? &*clip : nullptr);
    }
};

}  // namespace

bool CanvasDrawer::Draw(const Canvas& canvas, const RenderView& view, DrawBatcher& out) {
    UiDrawContext ctx(view, out, canvas);
    Walk walk{ctx, {}, {}, 0};
    walk.Visit(canvas.node(), 1, std::nullopt);
    // The batcher outlives this call, so the last clip must not stay on for what is drawn next.
    out.SetClip(nullptr);
    return walk.drawn > 0;
}

}  // namespace eng
