/*
 * Poses a skeleton from timelines of keys. For each timeline Apply takes the key in force from
 * KeyAt and, for bones and colors, eases towards the next by the amount Share gives. Bone values
 * are combined with the setup pose and not with the current one, so repeated calls do not add up.
 * The binary search needs keys sorted by time.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace eng::skel {
namespace {

// Index of the last key at or before t (0 when t is before every key).
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float t) {
    // Finds the first key later than t and steps back one: with keys at 0, 1 and 2, t = 1 gives
    // index 1.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    return next == keys.begin() ? 0 : static_cast<size_t>(next - keys.begin()) - 1;
}

// The eased share of the way from key i to key i + 1 at time t; 0 on the last key.
template <class Key>
float Share(const std::vector<Key>& keys, size_t i, float t) {
    if (i + 1 >= keys.size()) return 0;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    // Keys at the same time would divide by zero.
    if (b.time <= a.time || t <= a.time) return 0;
    // With keys at 1 and 3, t = 1.5 gives 0.25 before easing.
    return a.curve.Apply(std::min(1.0f, (t - a.time) / (b.time - a.time)));
}

}  // namespace

const Animation& Animation::Empty() {
    static const Animation empty;
    return empty;
}

void Animation::Apply(Skeleton& skeleton, float t) const {
    for (const BoneTimeline& tl : bones) {
        if (tl.keys.empty()) continue;
        Bone& bone = skeleton.bones()[static_cast<size_t>(tl.bone)];
        const BoneData& setup = *bone.data;
        size_t i = KeyAt(tl.keys, t);
        float s = Share(tl.keys, i, t);
        const BoneKey& k0 = tl.keys[i];
        // On the last key k1 is k0 itself, so its value holds.
        const BoneKey& k1 = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
        float a = Lerp(k0.a, k1.a, s), b = Lerp(k0.b, k1.b, s);
        switch (tl.property) {
            case BoneProperty::Rotate: bone.rotation = setup.rotation + a; break;
            case BoneProperty::Translate:
                bone.x = setup.x + a;
                bone.y = setup.y + b;
                break;
            case BoneProperty::Scale:
                bone.scaleX = setup.scaleX * a;
                bone.scaleY = setup.scaleY * b;
                break;
        }
    }
    for (const AttachmentTimeline& tl : attachments) {
        // Before its first key a timeline leaves the slot's attachment as it is.
        if (tl.keys.empty() || t < tl.keys.front().time) continue;
        skeleton.SetAttachment(tl.slot, tl.keys[KeyAt(tl.keys, t)].name);
    }
    for (const ColorTimeline& tl : colors) {
        if (tl.keys.empty()) continue;
        size_t i = KeyAt(tl.keys, t);
        float s = Share(tl.keys, i, t);
        const ColorKey& k1 = tl.keys[std::min(i + 1, tl.keys.size() - 1)];
        skeleton.slots()[static_cast<size_t>(tl.slot)].color = Color::Lerp(tl.keys[i].color, k1.color, s);
    }
}

}  // namespace eng::skel
