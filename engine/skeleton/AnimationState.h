#pragma once
// Which animations play on which tracks of a skeleton, and when queued ones take over. No cross-fade:
// an entry replaces the previous one outright. Each frame the skeleton is put in its setup pose and every
// track's current entry applied on top, lower tracks first.
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng::skel {

class Skeleton;

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // New data: every track is cleared.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Plays the animation on the track at once, dropping what played and what was queued. An unknown
    // name is logged and gives an inert entry that is already complete.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues the animation after the last entry of the track. delay > 0: it starts when the previous
    // entry's track time reaches delay; delay <= 0: when the previous entry completes, plus delay (after
    // a looping entry: when the pass it is playing ends, however many passes it has played). On an empty
    // track it starts at once (after delay seconds when delay > 0).
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* Current(int track) const;  // none when the track is empty
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by dt seconds (times each entry's own time scale) and starts queued entries.
    void Update(float dt);
    // Puts the skeleton in its setup pose, then applies each track's current entry.
    void Apply(Skeleton& skeleton) const;

private:
    TrackEntry* NewEntry(std::string_view name, bool loop);
    void Retire(TrackEntry* entry);  // the entry and everything queued after it
    TrackEntry*& Slot(int track);
    // Sets and returns next's delay: the previous entry's track time at which next takes over, given
    // where the previous one stood (`from`) before the time being added.
    static float TakeOverTime(const TrackEntry& previous, TrackEntry& next, float from);

    std::shared_ptr<const SkeletonData> data_;
    std::deque<TrackEntry> entries_;  // a deque keeps entries in place: the game holds pointers to them
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> tracks_;
};

}  // namespace eng::skel
