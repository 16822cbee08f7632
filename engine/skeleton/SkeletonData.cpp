/*
 * Loads skeletons through a cache keyed by file path and finds their parts by name with linear
 * searches that return the first match. Parsing is left to SkeletonJson.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/assets/DerivedAssetCache.h"
#include "engine/skeleton/SkeletonJson.h"

namespace eng::skel {

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    // Being static, the one cache serves all calls and outlives each of them.
    static DerivedAssetCache<SkeletonData> cache;
    std::string skeletonName(name);
    return cache.Get("skeletons/" + skeletonName + ".skel.json",
                     [&skeletonName](const Json& json) { return FromJson(json, skeletonName); });
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& json, std::string name) {
    return SkeletonJson::Read(json, std::move(name));
}

std::vector<std::string> SkeletonData::skinNames() const {
    std::vector<std::string> names;
    names.reserve(skins_.size());
    for (const Skin& s : skins_) names.push_back(s.name());
    return names;
}

// SkeletonJson also calls this while the list is still growing, and then it finds only the bones
// read so far.
int SkeletonData::FindBone(std::string_view name) const {
    for (const BoneData& b : bones_)
        if (b.name == name) return b.index;
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (const SlotData& s : slots_)
        if (s.name == name) return s.index;
    return -1;
}

// The pointer reaches into skins_, so it must not outlive the data.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& s : skins_)
        if (s.name() == name) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace eng::skel
