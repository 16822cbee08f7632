#pragma once
// Plays keyframed clips on the nodes under its own: one clip at a time, from the start, advanced in the
// animation step on frame time, or on real time (keeps running at time scale 0) when realTime is set.
// Properties are bound once per clip, when it is first played or sampled. Built in: "localPosition.x/y/z",
// "localScale.x/y/z", "localRotation.z" (degrees) and "active" (on at 0.5 and above); other modules (the
// UI canvas) add their own with AddBinder.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/anim/IAnimated.h"
#include "engine/object/Behaviour.h"

namespace eng {

class Node;

class ClipPlayer : public Behaviour, public IAnimated {
public:
    // A setter for a property of a node, or an empty one when the binder does not know the property.
    using Binder = std::function<Clip::Setter(Node& target, std::string_view property)>;

    std::vector<std::string> clips;  // clip asset names ("clips/<name>.clip.json")
    bool realTime = false;

    void Reflect(Reflector& r) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledDelta, float realDelta) override;

    // Starts the named clip from its beginning; false (logged) when the player has no such clip.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    // The clip the player holds by that name, or none.
    const Clip* clip(std::string_view name);
    // Poses the targets at time t of the named clip without playing it (a real-time routine drives this).
    void Sample(std::string_view name, float t);
    float playTime() const { return static_cast<float>(time_); }

    // Binders tried before the built-in transform properties, in the order added.
    static void AddBinder(Binder binder);

private:
    struct Held {
        std::shared_ptr<const Clip> clip;
        std::vector<Clip::Setter> setters;
        bool bound = false;
    };
    void LoadClips();
    Held* Find(std::string_view name);
    void Bind(Held& held);

    std::vector<Held> held_;
    size_t loadedNames_ = static_cast<size_t>(-1);  // how many names of `clips` were loaded
    int playing_ = -1;  // index into held_
    double time_ = 0;  // seconds since Play, summed in double so long real-time clips do not drift
};

}  // namespace eng
