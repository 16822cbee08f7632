/*
 * Plays animations on numbered tracks, each a linked list with the current entry in front and the
 * queued ones behind it. SetAnimation and AddAnimation fill the lists, Update advances time and
 * hands over to queued entries, and Apply poses a skeleton from the current ones. Entries are
 * recycled through free_, so a TrackEntry pointer kept after its entry was retired may later
 * describe another animation.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace eng::skel {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Entries point at animations inside the data, so they are dropped before it is let go.
    ClearTracks();
    data_ = std::move(data);
}

TrackEntry*& AnimationState::Slot(int track) {
    if (track < 0) track = 0;
    // Track 3 on an empty list makes four slots, the first three null. Growing may move the slots,
    // so an earlier reference from Slot no longer holds.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1, nullptr);
    return tracks_[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::NewEntry(std::string_view name, bool loop) {
    const Animation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error("Animation not found: " + std::string(name) + " in skeleton " + (data_ ? data_->name() : "(none)"));
        // An unknown name still yields a usable entry, so callers get no null.
        animation = &Animation::Empty();
    }
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        e = &entries_.emplace_back();
    }
    *e = TrackEntry{};
    e->animation = animation;
    e->loop = loop;
    return e;
}

void AnimationState::Retire(TrackEntry* entry) {
    while (entry) {
        // The whole chain behind the entry is retired with it, so a caller that wants to keep the
        // next one unlinks it first.
        TrackEntry* next = entry->next;
        entry->next = nullptr;
        free_.push_back(entry);
        entry = next;
    }
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntry*& slot = Slot(track);
    Retire(slot);
    slot = NewEntry(name, loop);
    return slot;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntry*& slot = Slot(track);
    TrackEntry* e = NewEntry(name, loop);
    if (!slot) {
        slot = e;
        if (delay > 0) e->trackTime = -delay;  // waits, holding its first pose
        return e;
    }
    TrackEntry* last = slot;
    while (last->next) last = last->next;
    if (delay > 0) {
        // A positive delay counts in the previous entry's track time.
        e->delay = delay;
    } else {
        e->atPassEnd = true;
        e->endOffset = delay;
        // An entry that is itself still queued has not begun, so its pass is reckoned from 0.
        TakeOverTime(*last, *e, last == slot ? last->trackTime : 0);
    }
    last->next = e;
    return e;
}

float AnimationState::TakeOverTime(const TrackEntry& previous, TrackEntry& next, float from) {
    if (!next.atPassEnd) return next.delay;
    // A looping entry's pass ends at each multiple of its duration; the next one to come is the end of the
    // pass in progress. One that waits out a delay (negative track time) is before its first pass.
    float d = previous.animation->duration;
    float end = d;
    // With a duration of 2 and from = 5, floor(2.5) + 1 gives the third pass, ending at 6; an
    // endOffset of -0.25 makes the delay 5.75.
    if (previous.loop && d > 0 && from > 0) end = d * (std::floor(from / d) + 1);
    next.delay = std::max(0.0f, end + next.endOffset);
    return next.delay;
}

TrackEntry* AnimationState::Current(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[static_cast<size_t>(track)] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Retire(tracks_[static_cast<size_t>(track)]);
    tracks_[static_cast<size_t>(track)] = nullptr;
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float dt) {
    for (TrackEntry*& current : tracks_) {
        if (!current) continue;
        float step = dt * current->timeScale;
        float from = current->trackTime;
        current->trackTime += step;
        // A queued entry takes over once the current one reaches its delay, carrying on with the part of
        // this frame left over (never more: an entry queued long after the previous ended starts fresh).
        while (current->next && current->trackTime >= TakeOverTime(*current, *current->next, from)) {
            TrackEntry* next = current->next;
            float over = std::min(current->trackTime - next->delay, std::max(step, 0.0f));
            // The leftover is in the old entry's track time: 0.1 at speed 2 is 0.05 seconds, which
            // the new entry then scales by its own speed.
            float seconds = current->timeScale != 0 ? over / current->timeScale : 0;
            // Unlinked first, or Retire would recycle the next entry too.
            current->next = nullptr;
            Retire(current);
            current = next;
            current->trackTime = seconds * current->timeScale;
            // Resetting step and from lets the loop pass through several short entries in one
            // frame.
            step = current->trackTime;
            from = 0;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting from the setup pose clears what earlier animations left behind. Tracks then apply
    // in rising order, so a higher one wins where both key the same property.
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    for (const TrackEntry* e : tracks_)
        if (e) e->animation->Apply(skeleton, e->SampleTime());
}

}  // namespace eng::skel
