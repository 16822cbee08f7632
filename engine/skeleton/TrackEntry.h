#pragma once
// One animation playing (or queued) on a track of an AnimationState. The game may change timeScale and
// reverse at any time. Entries belong to their AnimationState: a replaced entry's pointer stays safe to
// read as long as the state lives, but it no longer plays and a later entry may reuse it.
#include <cmath>

#include "engine/skeleton/Animation.h"

namespace eng::skel {

struct TrackEntry {
    const Animation* animation = &Animation::Empty();
    bool loop = false;
    float timeScale = 1;
    bool reverse = false;       // plays from the end back to the start
    float trackTime = 0;        // seconds of this entry's own (scaled) time since it started
    float delay = 0;            // queued: starts when the previous entry's track time reaches it
    bool atPassEnd = false;     // queued with delay <= 0: delay follows the end of the previous entry's pass
    float endOffset = 0;        // for atPassEnd: seconds after that end (negative: before it)
    TrackEntry* next = nullptr; // the entry queued after this one

    // Played through once (for a looping entry: its first pass); an inert entry is complete at once.
    bool IsComplete() const { return trackTime >= animation->duration; }
    // Where in the animation the entry is: wrapped or held at the end, mirrored when reversed.
    float SampleTime() const {
        float d = animation->duration;
        if (d <= 0) return 0;
        float t = trackTime <= 0 ? 0 : (loop ? std::fmod(trackTime, d) : std::fmin(trackTime, d));
        return reverse ? d - t : t;
    }
};

}  // namespace eng::skel
