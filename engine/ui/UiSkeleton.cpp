/*
 * Draws a skeleton's current pose as UI quads, one emit per visible item. The component is in the
 * current AnimationSystem only while enabled; Draw collects the posed items in the node's space
 * and looks up each sprite by name in the library. items_ and quad_ are scratch storage refilled
 * during drawing.
 */
#include "engine/ui/UiSkeleton.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiDrawContext.h"

namespace eng {

ENG_COMPONENT(UiSkeleton);

void UiSkeleton::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    ReflectPlayer(r);
    r("unitScale", unitScale);
}

void UiSkeleton::OnCreate() { SetDataFromTemplate(); }
void UiSkeleton::OnEnable() { AnimationSystem::AddToCurrent(*this); }
void UiSkeleton::OnDisable() { AnimationSystem::RemoveFromCurrent(*this); }

void UiSkeleton::CollectDrawItems(std::vector<skel::SkeletonDrawItem>& out) const {
    // In the node's own space: the canvas's plane may face any way in the world (a camera canvas).
    Affine2 placement{{unitScale, 0}, {0, unitScale}, {0, 0}};
    Pose().CollectDrawItems(placement, out);
}

void UiSkeleton::Draw(UiDrawContext& ctx) const {
    items_.clear();
    CollectDrawItems(items_);
    SpriteLibrary& lib = SpriteLibrary::Current();
    Color tint = drawColor();
    for (const skel::SkeletonDrawItem& item : items_) {
        // Items that name no sprite, or one the library cannot supply, are skipped and the rest
        // still draw.
        if (!item.sprite) continue;
        std::shared_ptr<const Sprite> sprite = lib.Get(*item.sprite);
        if (!sprite) continue;
        Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
        UiQuad q;
        for (int i = 0; i < 4; ++i) q.pos[i] = item.corners[i];
        // Texture corners run bottom-left, bottom-right, top-right, top-left, as UiQuad lays them
        // out; item.corners is copied in index order and has to match.
        q.uv[0] = {uv0.x, uv0.y};
        q.uv[1] = {uv1.x, uv0.y};
        q.uv[2] = {uv1.x, uv1.y};
        q.uv[3] = {uv0.x, uv1.y};
        quad_.assign(1, q);
        // Emitted one by one because texture and colour can differ between items.
        ctx.Emit(*this, sprite->texture ? sprite->texture->id() : 0, quad_, item.color * tint, sprite.get());
    }
}

}  // namespace eng
