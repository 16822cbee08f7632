#pragma once
// A posed instance of skeleton data: the current skin, bone values and slot attachments and tints.
// Poses are set by animations (AnimationState::Apply), then UpdateWorldTransform places every bone.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics2d/Affine2.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDrawItem.h"
#include "engine/skeleton/Slot.h"

namespace eng::skel {

class Skeleton {
public:
    // An empty skeleton (no bones) when data is none.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Switches to the named skin ("" or "default" = the default skin) and puts the slots in their setup
    // pose; an unknown name is logged and changes nothing.
    bool SetSkin(std::string_view name);
    const Skin* skin() const { return skin_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // The slot's attachment of that name in the current skin, else in the default skin; "" = none.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    void SetAttachment(int slot, std::string_view name);

    // Places every bone in skeleton space from the local values (parents come before children).
    void UpdateWorldTransform();
    // The visible attachments, sorted by draw order, placed by the skeleton's pose in the world.
    void CollectDrawItems(const Affine2& placement, std::vector<SkeletonDrawItem>& out) const;

    Color color;  // tints every slot

private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;  // slot indices, back to front
};

}  // namespace eng::skel
