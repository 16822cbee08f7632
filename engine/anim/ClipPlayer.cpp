/*
 * Loads the listed clips, binds their curves to nodes and drives them from the animation step.
 * Binding turns each curve into a setter once, so a frame only evaluates curves and calls setters
 * without looking up paths or property names. Play and Sample find the clip by name and bind it if
 * needed; AdvanceAnimation then works from the index Play stored. Reloading the list drops the
 * bindings and stops playback.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(ClipPlayer);

namespace {

// Held inside a function so the list exists at the first call, whatever order the files' static
// objects are built in.
std::vector<ClipPlayer::Binder>& Binders() {
    static std::vector<ClipPlayer::Binder> binders;
    return binders;
}

// Writes one component of a vector property through its getter and setter.
template <class Get, class Set>
Clip::Setter AxisSetter(Node& target, int axis, Get get, Set set) {
    Node* node = &target;
    ObjectId id = target.id();
    return [node, id, axis, get, set](float v) {
        // The id is checked before the node pointer is touched, since the pointer alone cannot
        // tell that its node is gone.
        if (!Object::Find(id)) return;  // the part was destroyed since the clip was bound
        Vec3 p = get(node->transform());
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        set(node->transform(), p);
    };
}

Clip::Setter TransformBinder(Node& target, std::string_view property) {
    auto axisOf = [](std::string_view p, std::string_view prefix) {
        // Accepts exactly the prefix, a dot and one letter: "localScale.x" is 10 + 2 characters
        // with the dot at index 10. "localScale.w" fits the shape but gives -1 below.
        if (p.size() != prefix.size() + 2 || p.substr(0, prefix.size()) != prefix || p[prefix.size()] != '.')
            return -1;
        char c = p.back();
        return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
    };
    if (int axis = axisOf(property, "localPosition"); axis >= 0)
        return AxisSetter(target, axis, [](Transform& t) { return t.localPosition(); },
                         [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
    if (int axis = axisOf(property, "localScale"); axis >= 0)
        return AxisSetter(target, axis, [](Transform& t) { return t.localScale(); },
                         [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
    Node* node = &target;
    ObjectId id = target.id();
    if (property == "localRotation.z")
        return [node, id](float v) {
            if (Object::Find(id)) node->transform().SetLocalRotationZ(v);
        };
    if (property == "active")
        return [node, id](float v) {
            if (Object::Find(id)) node->SetActive(v >= 0.5f);
        };
    return {};
}

}  // namespace

void ClipPlayer::AddBinder(Binder binder) { Binders().push_back(std::move(binder)); }

void ClipPlayer::Reflect(Reflector& r) {
    r("clips", clips);
    r("realTime", realTime);
}

void ClipPlayer::OnCreate() { LoadClips(); }
void ClipPlayer::OnEnable() { AnimationSystem::AddToCurrent(*this); }
void ClipPlayer::OnDisable() { AnimationSystem::RemoveFromCurrent(*this); }

void ClipPlayer::LoadClips() {
    // Counts the names, not the clips that loaded, so a missing clip does not cause a reload on
    // every look-up. Because missing ones are skipped, an index into held_ need not match one into
    // clips.
    loadedNames_ = clips.size();
    held_.clear();
    playing_ = -1;
    for (const std::string& name : clips)
        if (auto c = Clip::Load(name)) held_.push_back(Held{std::move(c), {}, false});
}

// The returned pointer goes into held_ and is good only until the next LoadClips.
ClipPlayer::Held* ClipPlayer::Find(std::string_view name) {
    // Clips added to the list after creation are picked up on the next look-up.
    if (loadedNames_ != clips.size()) LoadClips();
    for (Held& h : held_)
        if (h.clip->name == name) return &h;
    return nullptr;
}

void ClipPlayer::Bind(Held& held) {
    // Set even when a curve finds no target, so its warning is logged once per binding and not
    // again on every Play.
    held.bound = true;
    held.setters.clear();
    for (const Clip::Curve& c : held.clip->curves) {
        Clip::Setter setter;
        Node* target = c.path.empty() ? &node() : node().FindChild(c.path);
        if (!target) {
            Log::Warning("Clip " + held.clip->name + ": no node \"" + c.path + "\" under " + node().name());
        } else {
            // The first binder to return a setter wins, so a module can take over a built-in
            // property name.
            for (const Binder& b : Binders())
                if ((setter = b(*target, c.property))) break;
            if (!setter) setter = TransformBinder(*target, c.property);
            if (!setter) Log::Warning("Clip " + held.clip->name + ": unknown property \"" + c.property + "\"");
        }
        // An empty setter is stored too, because setters[i] must belong to curves[i]; leaving it
        // out would shift the later curves onto wrong targets.
        held.setters.push_back(std::move(setter));
    }
}

const Clip* ClipPlayer::clip(std::string_view name) {
    Held* h = Find(name);
    return h ? h->clip.get() : nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    Held* h = Find(name);
    if (!h) {
        Log::Error("Clip not found on " + node().name() + ": " + std::string(name));
        return false;
    }
    if (!h->bound) Bind(*h);
    playing_ = static_cast<int>(h - held_.data());
    time_ = 0;
    // Poses the first frame at once instead of waiting for the next animation step.
    h->clip->Sample(0, h->setters);
    return true;
}

// Leaves the targets in their last pose and playTime at its last value.
void ClipPlayer::Stop() { playing_ = -1; }

void ClipPlayer::Sample(std::string_view name, float t) {
    Held* h = Find(name);
    if (!h) return;
    if (!h->bound) Bind(*h);
    h->clip->Sample(h->clip->LocalTime(t), h->setters);
}

void ClipPlayer::AdvanceAnimation(float scaledDelta, float realDelta) {
    if (playing_ < 0) return;
    Held& h = held_[static_cast<size_t>(playing_)];
    time_ += realTime ? realDelta : scaledDelta;
    const Clip& c = *h.clip;
    // The slack absorbs the rounding of summed frame times, so a 1 s clip ends in frame 60 at 60 fps.
    bool finished = !c.loop && time_ + 1e-6 >= c.length;
    // A finished clip is sampled at exactly its length, as the summed time may fall just short of
    // it and miss the last key.
    c.Sample(finished ? c.length : c.LocalTime(static_cast<float>(time_)), h.setters);
    if (finished) playing_ = -1;
}

}  // namespace eng

