#pragma once
// The shared, read-only description of a skeleton: setup pose of bones and slots, skins of attachments
// and keyed animations. One copy per file, shared by every skeleton drawn from it.
//
// File "skeletons/<name>.skel.json":
//   { "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "x": 0, "y": 0.1,
//                  "rotation": 0, "scaleX": 1, "scaleY": 1 } ],          parents before children
//     "slots": [ { "name": "body", "bone": "body", "attachment": "body", "color": "#ffffff",
//                  "drawOrder": 0 } ],                                   drawOrder defaults to list order
//     "skins": { "default": { "body": { "body": { "sprite": "duck_body", "x": 0, "y": 0,
//                                                 "rotation": 0, "width": 0.5, "height": 0.6 } } },
//                "vitcon1": { ... } },                                   skin → slot → attachment
//     "animations": { "idle": { "duration": 0.8,                         optional; else the last key
//        "bones": { "body": { "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" } ],
//                             "translate": [ { "time": 0, "x": 0, "y": 0, "curve": [0.4, 0, 0.6, 1] } ],
//                             "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//        "slots": { "body": { "attachment": [ { "time": 0, "name": "body_hit" } ],
//                             "color": [ { "time": 0, "color": "#ffffffff" } ] } } } } }
// Curves: "linear" (default), "stepped" or bezier control points [cx1, cy1, cx2, cy2].
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace eng::skel {

class SkeletonData {
public:
    // The skeleton "skeletons/<name>.skel.json", shared and cached; none (logged) when missing.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    // A skeleton from its JSON form. Problems are logged with the skeleton's name and the faulty part
    // skipped; none only when the text is not a skeleton at all.
    static std::shared_ptr<const SkeletonData> FromJson(const Json& json, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<Skin>& skins() const { return skins_; }       // "default" first
    const std::vector<Animation>& animations() const { return animations_; }
    std::vector<std::string> skinNames() const;                     // "default" first

    int FindBone(std::string_view name) const;   // index, or -1
    int FindSlot(std::string_view name) const;   // index, or -1
    const Skin* FindSkin(std::string_view name) const;
    const Skin& defaultSkin() const { return skins_.front(); }
    const Animation* FindAnimation(std::string_view name) const;

private:
    friend class SkeletonJson;
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
};

}  // namespace eng::skel
