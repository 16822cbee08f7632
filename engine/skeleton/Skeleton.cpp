/*
 * Keeps one posed copy of shared skeleton data and turns it into quads for drawing. Bones and
 * slots run parallel to the data's lists, so one index serves both, and they point into data that
 * the shared pointer keeps alive. A pose flows one way: local bone values and slot attachments are
 * set first, UpdateWorldTransform then turns the local values into matrices, and CollectDrawItems
 * reads those matrices, so it must come after the update.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng::skel {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.resize(data_->bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones()[i];
    slots_.resize(data_->slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots()[i];
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
    // Stable, so slots of equal draw order keep their list order: orders 1, 0, 1 give the sequence
    // 1, 0, 2.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [this](int a, int b) { return slots_[a].data->drawOrder < slots_[b].data->drawOrder; });
    skin_ = &data_->defaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_ ? data_->FindBone(name) : -1;
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_ ? data_->FindSlot(name) : -1;
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_) return false;
    const Skin* skin = name.empty() ? &data_->defaultSkin() : data_->FindSkin(name);
    if (!skin) {
        Log::Error("Skeleton " + data_->name() + " has no skin \"" + std::string(name) + "\"");
        return false;
    }
    skin_ = skin;
    // The slots still point at attachments of the former skin, so they are looked up again; bone
    // values stay as they are.
    SetSlotsToSetupPose();
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) {
        s.color = s.data->color;
        s.attachment = GetAttachment(s.data->index, s.data->attachment);
    }
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty() || !data_) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->Find(slot, name)) return a;
    return data_->defaultSkin().Find(slot, name);
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    slots_[static_cast<size_t>(slot)].attachment = GetAttachment(slot, name);
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& b : bones_) {
        Affine2 local = Affine2::FromTRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        int parent = b.data->parent;
        // The parent's matrix is already up to date, since parents have lower indices. With a
        // parent at (2, 0) turned 90 degrees, a child at local (1, 0) lands at (2, 1).
        b.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

void Skeleton::CollectDrawItems(const Affine2& placement, std::vector<SkeletonDrawItem>& out) const {
    static constexpr Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int index : drawOrder_) {
        const Slot& slot = slots_[static_cast<size_t>(index)];
        const Attachment* a = slot.attachment;
        if (!a) continue;
        SkeletonDrawItem item;
        item.sprite = &a->sprite;
        const Bone& bone = bones_[static_cast<size_t>(slot.data->bone)];
        // Read right to left: the unit quad is sized, turned and offset in bone space, then
        // carried by the bone, then by the placement.
        item.world = placement * bone.world * Affine2::FromTRS({a->x, a->y}, a->rotation, {a->width, a->height});
        for (int c = 0; c < 4; ++c) item.corners[c] = item.world.Point(kCorners[c]);
        item.color = color * slot.color;
        item.drawOrder = slot.data->drawOrder;
        out.push_back(item);
    }
}

}  // namespace eng::skel
