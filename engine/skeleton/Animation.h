#pragma once
// A keyed animation of a skeleton. Bone keys are offsets from the setup pose (turn added, move added,
// scale multiplied); slot keys set the attachment and the tint outright. Between two keys the earlier
// key's curve eases the value; before the first key the first value holds, after the last the last.
// The duration is the time of the last key (or longer, when the file says so).
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/skeleton/Curve.h"

namespace eng::skel {

class Skeleton;

class Animation {
public:
    enum class BoneProperty { Rotate, Translate, Scale };
    struct BoneKey {
        float time = 0;
        float a = 0, b = 0;  // rotate: a = degrees; translate and scale: a = x, b = y
        Curve curve;
    };
    struct BoneTimeline {
        int bone = 0;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<BoneKey> keys;  // by time
    };
    struct AttachmentKey {
        float time = 0;
        std::string name;  // "" hides the slot
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };
    struct ColorKey {
        float time = 0;
        Color color;
        Curve curve;
    };
    struct ColorTimeline {
        int slot = 0;
        std::vector<ColorKey> keys;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;

    // Poses the skeleton's bones and slots at time t (seconds from the start, 0..duration).
    void Apply(Skeleton& skeleton, float t) const;

    // The inert animation: no keys, no length (what an unknown name plays).
    static const Animation& Empty();
};

}  // namespace eng::skel
