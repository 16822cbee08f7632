/*
 * Turns clip JSON into a shared, read-only clip and evaluates it. Loading sorts the keys of each
 * curve by time, which the binary search in Evaluate depends on. A player maps its play time into
 * the clip with LocalTime, then Sample evaluates the curves and hands each value to the setter at
 * the same index.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/DerivedAssetCache.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonReader.h"

namespace eng {

float Clip::Curve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().t) return keys.front().v;
    if (t >= keys.back().t) return keys.back().v;
    // The last key at or before t.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.t; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    if (a.stepped || b.t <= a.t) return a.v;
    // Keys (0, -2) and (0.5, 0) at t = 0.25 give -2 + 2 * 0.5 = -1.
    return a.v + (b.v - a.v) * ((t - a.t) / (b.t - a.t));
}

std::shared_ptr<const Clip> Clip::Load(std::string_view name) {
    static DerivedAssetCache<Clip> cache;
    std::string clipName(name);
    return cache.Get("clips/" + clipName + ".clip.json",
                     [&clipName](const Json& json) { return FromJson(json, clipName); });
}

std::shared_ptr<const Clip> Clip::FromJson(const Json& json, std::string name) {
    auto clip = std::make_shared<Clip>();
    clip->name = std::move(name);
    for (const std::string& e : JsonReader::Read(json, *clip)) Log::Error("Clip " + clip->name + ": " + e);
    float lastKey = 0;
    for (Curve& c : clip->curves) {
        // Stable, so two keys at one time keep their file order; between the ends, the later one
        // wins at that time.
        std::stable_sort(c.keys.begin(), c.keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
        if (!c.keys.empty()) lastKey = std::max(lastKey, c.keys.back().t);
    }
    if (clip->length <= 0) clip->length = lastKey;
    return clip;
}

float Clip::LocalTime(float playTime) const {
    if (playTime <= 0 || length <= 0) return 0;
    return loop ? std::fmod(playTime, length) : std::min(playTime, length);
}

void Clip::Sample(float t, const std::vector<Setter>& setters) const {
    size_t n = std::min(curves.size(), setters.size());
    for (size_t i = 0; i < n; ++i)
        if (setters[i]) setters[i](curves[i].Evaluate(t));
}

}  // namespace eng
