#include "engine/ui/UiSkeleton.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/UiDrawContext.h"

namespace eng {

ENG_COMPONENT(UiSkeleton);

void UiSkeleton::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("skeletonData", skeletonData);
    r("skin", skin);
    r("animation", animation);
    r("loop", loop);
    r("timeScale", timeScale);
    r("realTime", realTime);
    r("unitScale", unitScale);
}

void UiSkeleton::OnCreate() {
    if (!skeletonData.empty()) SetData(skeletonData);
}
void UiSkeleton::OnEnable() { AnimationSystem::AddToCurrent(*this); }
void UiSkeleton::OnDisable() { AnimationSystem::RemoveFromCurrent(*this); }

bool UiSkeleton::SetData(std::string_view name) {
    std::shared_ptr<const skel::SkeletonData> data = skel::SkeletonData::Load(name);
    if (!data) return false;
    skeletonData = std::string(name);
    SetData(std::move(data));
    return true;
}

void UiSkeleton::SetData(std::shared_ptr<const skel::SkeletonData> data) {
    skeleton_ = skel::Skeleton(data);
    state_.SetData(std::move(data));
    if (!skin.empty()) skeleton_.SetSkin(skin);
    if (!animation.empty()) state_.SetAnimation(0, animation, loop);
    poseDirty_ = true;
}

void UiSkeleton::AdvanceAnimation(float scaledDelta, float realDelta) {
    float dt = (realTime ? realDelta : scaledDelta) * timeScale;
    if (dt == 0) return;
    state_.Update(dt);
    poseDirty_ = true;
}

const skel::Skeleton& UiSkeleton::Pose() const {
    if (poseDirty_) {
        state_.Apply(skeleton_);
        skeleton_.UpdateWorldTransform();
        poseDirty_ = false;
    }
    return skeleton_;
}

void UiSkeleton::CollectDrawItems(std::vector<skel::SkeletonDrawItem>& out) const {
    const skel::Skeleton& posed = Pose();
    // In the node's own space: the canvas's plane may face any way in the world (a camera canvas).
    Affine2 placement{{unitScale, 0}, {0, unitScale}, {0, 0}};
    posed.CollectDrawItems(placement, out);
}

void UiSkeleton::Draw(UiDrawContext& ctx) const {
    items_.clear();
    CollectDrawItems(items_);
    SpriteLibrary& lib = SpriteLibrary::Current();
    Color tint = drawColor();
    for (const skel::SkeletonDrawItem& item : items_) {
        if (!item.sprite) continue;
        std::shared_ptr<const Sprite> sprite = lib.Get(*item.sprite);
        if (!sprite) continue;
        Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
        UiQuad q;
        for (int i = 0; i < 4; ++i) q.pos[i] = item.corners[i];
        q.uv[0] = {uv0.x, uv0.y};
        q.uv[1] = {uv1.x, uv0.y};
        q.uv[2] = {uv1.x, uv1.y};
        q.uv[3] = {uv0.x, uv1.y};
        quad_.assign(1, q);
        ctx.Emit(*this, sprite->texture ? sprite->texture->id() : 0, quad_, item.color * tint, sprite.get());
    }
}

}  // namespace eng
