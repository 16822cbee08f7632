// Any bytes as a skeleton file: read, then every skin worn and every animation posed at its start,
// middle, end and past both ends, with the pose placed and its draw items collected.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDrawItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::SetSink([](eng::LogKind, const std::string&) {});
        return true;
    }();
    (void)quiet;
    eng::Json j = eng::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    auto skeletonData = eng::skel::SkeletonData::FromJson(j, "fuzz");
    if (!skeletonData) return 0;

    eng::skel::Skeleton skeleton(skeletonData);
    std::vector<eng::skel::SkeletonDrawItem> items;
    for (const std::string& skin : skeletonData->skinNames()) {
        skeleton.SetSkin(skin);
        for (const eng::skel::Animation& animation : skeletonData->animations()) {
            const float d = animation.duration;
            for (float t : {-1.0f, 0.0f, d * 0.5f, d, d + 1.0f}) {
                animation.Apply(skeleton, t);
                skeleton.UpdateWorldTransform();
                items.clear();
                skeleton.CollectDrawItems(eng::Affine2{}, items);
            }
        }
        skeleton.SetToSetupPose();
    }
    return 0;
}
