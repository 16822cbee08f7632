/*
 * Builds skeleton data from JSON, turning the names by which records refer to each other into
 * indices. Each record is first read into a plain fields struct, then checked and converted into
 * its final form. A Reader fills the lists of one SkeletonData in the order bones, slots, skins,
 * animations, because each stage looks up names that an earlier one stored. Faults are logged and
 * reading goes on with defaults or without the faulty part; only a top level that is no object
 * gives no skeleton.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/JsonReader.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng::skel {
namespace {

// The plain fields of each record, read through the reflection reader (colours as "#rrggbb[aa]").
struct BoneFields {
    // The parent stays a name here; ReadBones turns it into an index, and an empty one means a
    // root.
    std::string name, parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    void Reflect(Reflector& r) {
        r("name", name);
        r("parent", parent);
        r("x", x);
        r("y", y);
        r("rotation", rotation);
        r("scaleX", scaleX);
        r("scaleY", scaleY);
    }
};
struct SlotFields {
    std::string name, bone, attachment;
    Color color;
    // Negative means not given; ReadSlots then uses the slot's index instead.
    int drawOrder = -1;
    void Reflect(Reflector& r) {
        r("name", name);
        r("bone", bone);
        r("attachment", attachment);
        r("color", color);
        r("drawOrder", drawOrder);
    }
};
struct AttachmentFields {
    // The attachment's own name is not among the fields: it is the JSON key, which ReadSkins fills
    // in.
    Attachment a;
    void Reflect(Reflector& r) {
        r("sprite", a.sprite);
        r("x", a.x);
        r("y", a.y);
        r("rotation", a.rotation);
        r("width", a.width);
        r("height", a.height);
    }
};
// One record serves all kinds of key, and each timeline picks the fields it needs. The zero
// defaults of x and y suit a translation but not a scale, so ReadBoneKeys checks for missing scale
// axes itself.
struct KeyFields {
    float time = 0, angle = 0, x = 0, y = 0;
    Color color;
    std::string name;
    void Reflect(Reflector& r) {
        r("time", time);
        r("angle", angle);
        r("x", x);
        r("y", y);
        r("color", color);
        r("name", name);
    }
};

// Fills a SkeletonData through references to its private members, handed over by SkeletonJson,
// which is a friend. The lists must belong to the same object as data_: the Find calls on data_
// rely on seeing what was just pushed into them.
class Reader {
public:
    Reader(SkeletonData& data, std::string& name, std::vector<BoneData>& bones, std::vector<SlotData>& slots,
           std::vector<Skin>& skins, std::vector<Animation>& animations)
        : data_(data), name_(name), bones_(bones), slots_(slots), skins_(skins), animations_(animations) {}

    // The order matters: slots look up bones, skins need the slot indices and the final slot
    // count, and animations look up both bones and slots.
    void Read(const Json& json) {
        ReadBones(json);
        ReadSlots(json);
        ReadSkins(json);
        ReadAnimations(json);
    }

private:
    void Problem(const std::string& what) { Log::Error("Skeleton " + name_ + ": " + what); }

    template <class T>
    void Fields(const Json& j, T& out, const std::string& where) {
        // When the value is no object, out keeps its defaults and the caller carries on, so a bone
        // given as a number ends up with an empty name and is skipped there.
        if (!j.is_object()) {
            Problem(where + " should be an object");
            return;
        }
        // Errors in single fields are logged only; the record is still used.
        for (const std::string& e : JsonReader::Read(j, out)) Problem(where + ": " + e);
    }

    void ReadBones(const Json& json) {
        auto it = json.find("bones");
        if (it == json.end() || !it->is_array() || it->empty()) {
            Problem("no bones; a root bone was made");
            // The default index 0 and parent -1 make this a valid root, so slots and animations
            // can refer to it as "root".
            bones_.push_back(BoneData{.name = "root"});
            return;
        }
        for (const Json& j : *it) {
            BoneFields f;
            Fields(j, f, "a bone");
            // Of several bones with one name the first is kept, so a name stands for a single
            // index.
            if (f.name.empty() || data_.FindBone(f.name) >= 0) {
                Problem("a bone needs a name of its own (\"" + f.name + "\"); skipped");
                continue;
            }
            int parent = -1;
            if (!f.parent.empty()) {
                // Only bones already read can be found, so a parent listed later, or the bone
                // itself, counts as unknown. This keeps each parent's index below its child's,
                // which Skeleton::UpdateWorldTransform depends on.
                parent = data_.FindBone(f.parent);
                if (parent < 0) Problem("bone \"" + f.name + "\" names unknown parent \"" + f.parent + "\"; made a root");
            }
            // The index is the list size before the push, so skipped entries leave no gaps: if the
            // second of three bones is skipped, the third gets index 1.
            bones_.push_back(BoneData{.name = f.name, .index = static_cast<int>(bones_.size()), .parent = parent,
                                      .x = f.x, .y = f.y, .rotation = f.rotation, .scaleX = f.scaleX,
                                      .scaleY = f.scaleY});
        }
        // The list had entries but all were skipped; a skeleton still gets one bone.
        if (bones_.empty()) bones_.push_back(BoneData{.name = "root"});
    }

    void ReadSlots(const Json& json) {
        auto it = json.find("slots");
        if (it == json.end()) return;
        if (!it->is_array()) {
            Problem("\"slots\" should be a list");
            return;
        }
        for (const Json& j : *it) {
            SlotFields f;
            Fields(j, f, "a slot");
            int bone = data_.FindBone(f.bone);
            // The bone must be known because drawing indexes the bone list with it unchecked.
            if (f.name.empty() || data_.FindSlot(f.name) >= 0 || bone < 0) {
                Problem("slot \"" + f.name + "\" needs a name of its own and a known bone (\"" + f.bone + "\"); skipped");
                continue;
            }
            int index = static_cast<int>(slots_.size());
            // Given and default orders mix: if the third slot alone asks for 0, the orders are 0,
            // 1, 0 and the slots are drawn as first, third, second.
            slots_.push_back(SlotData{.name = f.name, .index = index, .bone = bone, .attachment = f.attachment,
                                      .color = f.color, .drawOrder = f.drawOrder >= 0 ? f.drawOrder : index});
        }
    }

    void ReadSkins(const Json& json) {
        // Made before anything can return, because defaultSkin() takes the front of the list and
        // needs an entry there even if the file has no skins.
        skins_.emplace_back("default", slots_.size());
        auto it = json.find("skins");
        if (it == json.end()) return;
        if (!it->is_object()) {
            Problem("\"skins\" should be an object of skins");
            return;
        }
        for (auto skin = it->begin(); skin != it->end(); ++skin) {
            Skin* target = nullptr;
            if (skin.key() == "default") {
                target = &skins_.front();
            } else {
                skins_.emplace_back(skin.key(), slots_.size());
                // Taken afresh for each skin, since adding a skin may move the list's elements and
                // leave older pointers dangling.
                target = &skins_.back();
            }
            // The skin has already been added, so it stays selectable by name and its lookups fall
            // back to the default skin.
            if (!skin->is_object()) {
                Problem("skin \"" + skin.key() + "\" should be an object of slots");
                continue;
            }
            for (auto slot = skin->begin(); slot != skin->end(); ++slot) {
                int s = data_.FindSlot(slot.key());
                if (s < 0 || !slot->is_object()) {
                    Problem("skin \"" + skin.key() + "\" names unknown slot \"" + slot.key() + "\"");
                    continue;
                }
                for (auto att = slot->begin(); att != slot->end(); ++att) {
                    AttachmentFields f;
                    Fields(*att, f, "attachment \"" + att.key() + "\"");
                    f.a.name = att.key();
                    // The sprite may be left out when it shares the attachment's name: a key
                    // "body" without a sprite draws "body".
                    if (f.a.sprite.empty()) f.a.sprite = att.key();
                    target->Set(s, std::move(f.a));
                }
            }
        }
    }

    // Expects a freshly made curve, whose type is linear: both the missing and the malformed case
    // leave it untouched. That is why callers can disregard the result.
    bool ReadCurve(const Json& key, Curve& curve, const std::string& where) {
        auto it = key.find("curve");
        if (it == key.end() || (it->is_string() && *it == "linear")) return true;
        if (it->is_string() && *it == "stepped") {
            curve.type = CurveType::Stepped;
            return true;
        }
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); })) {
            curve.type = CurveType::Bezier;
            // Control times outside 0..1 would let the curve run back in time.
            curve.cx1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
            // Values, unlike times, are not clamped, so a curve may overshoot: with cy1 = 1 and
            // cy2 = 1.5 it runs past the next key's value before settling on it.
            curve.cy1 = (*it)[1].get<float>();
            curve.cx2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
            curve.cy2 = (*it)[3].get<float>();
            return true;
        }
        Problem(where + ": curve should be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]; linear used");
        return false;
    }

    // Reads a list of keys into out through make(fields, json), sorted by time; returns the last time.
    template <class Key, class Make>
    float Keys(const Json& list, std::vector<Key>& out, const std::string& where, Make make) {
        // A time of 0 leaves the caller's running maximum unchanged.
        if (!list.is_array()) {
            Problem(where + " should be a list of keys");
            return 0;
        }
        for (const Json& j : list) {
            KeyFields f;
            Fields(j, f, where);
            // The raw JSON goes along with the fields because make may need to know whether a
            // member was present, or to read the curve.
            out.push_back(make(f, j));
        }
        // Keys may be listed in any order; those at the same time keep their file order. After
        // sorting, the back holds the latest time: 0.4, 0, 0.8 returns 0.8.
        std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
        return out.empty() ? 0 : out.back().time;
    }

    void ReadAnimations(const Json& json) {
        auto it = json.find("animations");
        if (it == json.end()) return;
        if (!it->is_object()) {
            Problem("\"animations\" should be an object of animations");
            return;
        }
        for (auto anim = it->begin(); anim != it->end(); ++anim) {
            if (!anim->is_object()) {
                Problem("animation \"" + anim.key() + "\" should be an object");
                continue;
            }
            Animation a;
            a.name = anim.key();
            float last = 0;
            // Tracks the latest key over all timelines of the animation, bones first, then slots.
            if (auto b = anim->find("bones"); b != anim->end() && b->is_object())
                for (auto bone = b->begin(); bone != b->end(); ++bone) last = std::max(last, ReadBoneKeys(a, bone.key(), *bone));
            if (auto s = anim->find("slots"); s != anim->end() && s->is_object())
                for (auto slot = s->begin(); slot != s->end(); ++slot) last = std::max(last, ReadSlotKeys(a, slot.key(), *slot));
            float duration = 0;
            if (auto d = anim->find("duration"); d != anim->end() && d->is_number()) duration = d->get<float>();
            // A stated duration can lengthen the animation but not cut off keys: with the last key
            // at 0.8, a duration of 0.5 gives 0.8 and one of 1.2 gives 1.2.
            a.duration = std::max(duration, last);
            animations_.push_back(std::move(a));
        }
    }

    // Adds one timeline to the animation for each known property of the bone and returns the
    // latest key time among them, or 0 when nothing was read.
    float ReadBoneKeys(Animation& a, const std::string& boneName, const Json& j) {
        int bone = data_.FindBone(boneName);
        std::string where = "animation \"" + a.name + "\" bone \"" + boneName + "\"";
        if (bone < 0 || !j.is_object()) {
            Problem(where + " is no bone of the skeleton");
            return 0;
        }
        float last = 0;
        for (auto prop = j.begin(); prop != j.end(); ++prop) {
            Animation::BoneTimeline tl;
            tl.bone = bone;
            const std::string& p = prop.key();
            if (p == "rotate") tl.property = Animation::BoneProperty::Rotate;
            else if (p == "translate") tl.property = Animation::BoneProperty::Translate;
            else if (p == "scale") tl.property = Animation::BoneProperty::Scale;
            else {
                Problem(where + ": unknown timeline \"" + p + "\" (rotate, translate or scale)");
                continue;
            }
            bool scale = tl.property == Animation::BoneProperty::Scale;
            last = std::max(last, Keys(*prop, tl.keys, where + " " + p, [&](const KeyFields& f, const Json& key) {
                Animation::BoneKey k;
                k.time = f.time;
                // Both components share one key type: a rotation puts its angle in a and leaves b
                // at 0, the others put x in a and y in b. A key holding only y = 2 becomes (1, 2)
                // for a scale and (0, 2) for a translation.
                bool rotate = tl.property == Animation::BoneProperty::Rotate;
                // A scale key that leaves out an axis keeps the setup scale on it.
                k.a = rotate ? f.angle : (scale && !key.contains("x") ? 1 : f.x);
                k.b = rotate ? 0 : (scale && !key.contains("y") ? 1 : f.y);
                ReadCurve(key, k.curve, where + " " + p);
                return k;
            }));
            // A timeline whose list was empty or malformed is added too, with no keys.
            a.bones.push_back(std::move(tl));
        }
        return last;
    }

    // The counterpart of ReadBoneKeys for slots; attachments and colours go into separate lists
    // because their keys differ in type.
    float ReadSlotKeys(Animation& a, const std::string& slotName, const Json& j) {
        int slot = data_.FindSlot(slotName);
        std::string where = "animation \"" + a.name + "\" slot \"" + slotName + "\"";
        if (slot < 0 || !j.is_object()) {
            Problem(where + " is no slot of the skeleton");
            return 0;
        }
        float last = 0;
        for (auto prop = j.begin(); prop != j.end(); ++prop) {
            if (prop.key() == "attachment") {
                Animation::AttachmentTimeline tl;
                tl.slot = slot;
                last = std::max(last, Keys(*prop, tl.keys, where + " attachment", [](const KeyFields& f, const Json&) {
                    // Attachment keys carry no curve, as names cannot be blended. A key without a
                    // name stores an empty one, which Skeleton::GetAttachment resolves to no
                    // attachment.
                    return Animation::AttachmentKey{f.time, f.name};
                }));
                a.attachments.push_back(std::move(tl));
            } else if (prop.key() == "color") {
                Animation::ColorTimeline tl;
                tl.slot = slot;
                last = std::max(last, Keys(*prop, tl.keys, where + " color", [&](const KeyFields& f, const Json& key) {
                    // The curve starts out linear and is replaced only if the key holds a valid
                    // one.
                    Animation::ColorKey k{f.time, f.color, {}};
                    ReadCurve(key, k.curve, where + " color");
                    return k;
                }));
                a.colors.push_back(std::move(tl));
            } else {
                Problem(where + ": unknown timeline \"" + prop.key() + "\" (attachment or color)");
            }
        }
        return last;
    }

    SkeletonData& data_;
    std::string& name_;
    std::vector<BoneData>& bones_;
    std::vector<SlotData>& slots_;
    std::vector<Skin>& skins_;
    std::vector<Animation>& animations_;
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonJson::Read(const Json& json, std::string name) {
    if (!json.is_object()) {
        Log::Error("Skeleton " + name + ": the file should hold an object");
        return nullptr;
    }
    // Filled while still mutable, then returned as a pointer to const, so sharers cannot change it
    // through that pointer.
    auto data = std::make_shared<SkeletonData>();
    data->name_ = std::move(name);
    // The name is passed from the data, as the parameter has just been moved from.
    Reader(*data, data->name_, data->bones_, data->slots_, data->skins_, data->animations_).Read(json);
    return data;
}

}  // namespace eng::skel
