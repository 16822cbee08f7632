// Tracks of an animation state: replacing and queueing entries, delays, completion, reverse sampling.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/testing/TestHost.h"

namespace {

using eng::skel::AnimationState;
using eng::skel::TrackEntry;

// "wave" lasts 1 s, "step" 1 s, "grip" 1 s (see testdata/assets/skeletons/test_arm.skel.json).
struct StateFixture : ::testing::Test {
    // Members are built in the order they are declared, so the engine has to come first: the next
    // line already loads a skeleton through it.
    eng::test::Host host;
    AnimationState state{eng::skel::SkeletonData::Load("test_arm")};
    // Reads track 0 without a null check, so call it only while that track has an entry.
    const std::string& Playing() { return state.Current(0)->animation->name; }
};

TEST_F(StateFixture, SetAnimationReplacesTheEntryAndDropsTheQueue) {
    state.SetAnimation(0, "wave", true);
    state.AddAnimation(0, "step", false, 0);
    TrackEntry* grip = state.SetAnimation(0, "grip", false);
    EXPECT_EQ(state.Current(0), grip);
    EXPECT_EQ(grip->next, nullptr);
    // Five seconds go past the 1 s mark where the dropped "step" would have started, and past the
    // end of "grip" itself, which stays current.
    state.Update(5);
    EXPECT_EQ(Playing(), "grip");
}

// A delay of 0 is resolved when the entry is added: it becomes the previous entry's end, here 1.
// After 0.9 + 0.25 = 1.15 s the new entry has therefore run for 0.15 s.
TEST_F(StateFixture, QueuedEntryWithoutDelayStartsWhenThePreviousCompletes) {
    TrackEntry* wave = state.SetAnimation(0, "wave", false);
    TrackEntry* step = state.AddAnimation(0, "step", true, 0);
    EXPECT_FLOAT_EQ(step->delay, 1);
    state.Update(0.9f);
    EXPECT_EQ(state.Current(0), wave);
    state.Update(0.25f);
    EXPECT_EQ(state.Current(0), step);
    EXPECT_NEAR(step->trackTime, 0.15f, 1e-5);  // the rest of the frame carries over
}

// A delay counts on the track time of the entry just before, not from the start of the track. At
// 1.4 s "step" is 1.4 - 1.34 = 0.06 in. It then reaches 1.26, still short of 1.34 although its own
// second is over, and hands over at 1.36.
TEST_F(StateFixture, QueuedEntryWithADelayStartsAtThatTrackTimeOfThePrevious) {
    state.SetAnimation(0, "wave", true);
    TrackEntry* step = state.AddAnimation(0, "step", false, 1.34f);
    TrackEntry* grip = state.AddAnimation(0, "grip", false, 1.34f);
    state.Update(1.3f);
    EXPECT_EQ(Playing(), "wave");
    state.Update(0.1f);
    EXPECT_EQ(state.Current(0), step);
    EXPECT_NEAR(step->trackTime, 0.06f, 1e-5);
    state.Update(1.2f);
    EXPECT_EQ(state.Current(0), step);
    state.Update(0.1f);
    EXPECT_EQ(state.Current(0), grip);
}

TEST_F(StateFixture, NegativeDelayStartsThatMuchBeforeThePreviousEnds) {
    state.SetAnimation(0, "wave", false);
    TrackEntry* step = state.AddAnimation(0, "step", false, -0.25f);
    // A negative delay is taken off the previous entry's length: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(step->delay, 0.75f);
    state.Update(0.8f);
    EXPECT_EQ(state.Current(0), step);
}

TEST_F(StateFixture, EntryQueuedAfterALoopStartsWhenThePassInProgressEnds) {
    struct Case { float queuedAt, delay, startsAt; };
    // Passes of "wave" end on whole seconds. Queued at 2.5 the pass ends at 3, or 2.75 with a
    // delay of -0.25. Queued at exactly 3 a new pass has begun, so the end is 4. In the last case
    // 3 - 0.25 = 2.75 already lies behind 2.9, and the entry takes over in the next update.
    const Case cases[] = {{0.5f, 0, 1}, {2.5f, 0, 3}, {2.5f, -0.25f, 2.75f}, {3, 0, 4}, {2.9f, -0.25f, 2.75f}};
    for (const Case& c : cases) {
        // Setting the animation anew gives a fresh entry at time 0 and drops what the previous
        // case left on the track.
        TrackEntry* wave = state.SetAnimation(0, "wave", true);
        state.Update(c.queuedAt);
        TrackEntry* step = state.AddAnimation(0, "step", false, c.delay);
        EXPECT_FLOAT_EQ(step->delay, c.startsAt) << c.queuedAt << " " << c.delay;
        // Skipped for the start that has already passed, where the step would be negative.
        // Otherwise time stops 0.01 s short, and the 0.02 s below crosses the mark.
        if (c.startsAt > c.queuedAt) {
            state.Update(c.startsAt - c.queuedAt - 0.01f);
            EXPECT_EQ(state.Current(0), wave) << c.queuedAt << " " << c.delay;
        }
        state.Update(0.02f);
        EXPECT_EQ(state.Current(0), step) << c.queuedAt << " " << c.delay;
    }
}

// "step" is not playing yet when "grip" is queued behind it, so the wait is one pass of the loop.
// After 1.5 s "step" is at 0.5, after 1.9 s at 0.9, and at 2.1 s "grip" has taken over with 0.1 s.
TEST_F(StateFixture, LoopQueuedBehindAnotherEntryHandsOverAfterItsFirstPass) {
    state.SetAnimation(0, "wave", false);
    TrackEntry* step = state.AddAnimation(0, "step", true, 0);
    TrackEntry* grip = state.AddAnimation(0, "grip", false, 0);
    state.Update(1.5f);
    EXPECT_EQ(state.Current(0), step);
    state.Update(0.4f);
    EXPECT_EQ(state.Current(0), step);
    state.Update(0.2f);
    EXPECT_EQ(state.Current(0), grip);
    EXPECT_NEAR(grip->trackTime, 0.1f, 1e-5);
}

// Time that passed before the entry was queued is not handed on. Counted from the end of "wave" at
// 1 s, "step" would stand at 9.1 and be complete at once.
TEST_F(StateFixture, EntryQueuedLongAfterThePreviousEndedStartsFresh) {
    state.SetAnimation(0, "wave", false);
    state.Update(10);
    TrackEntry* step = state.AddAnimation(0, "step", false, 0);
    state.Update(0.1f);
    EXPECT_EQ(state.Current(0), step);
    EXPECT_NEAR(step->trackTime, 0.1f, 1e-5);
    EXPECT_FALSE(step->IsComplete());
}

// The entry is current from the start, even while it waits. It samples 0 during the delay, and
// 0.75 s in all leaves 0.75 - 0.5 = 0.25.
TEST_F(StateFixture, AddOnAnEmptyTrackWaitsOutItsDelay) {
    TrackEntry* e = state.AddAnimation(1, "wave", false, 0.5f);
    EXPECT_EQ(state.Current(1), e);
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(e->SampleTime(), 0);
    state.Update(0.5f);
    EXPECT_NEAR(e->SampleTime(), 0.25f, 1e-5);
}

TEST_F(StateFixture, NonLoopingEntryCompletesAndHoldsItsLastPose) {
    TrackEntry* e = state.SetAnimation(0, "wave", false);
    // Doubles the entry's speed: 0.4 s of updates give 0.8 of track time, and 0.5 s reach the full
    // second.
    e->timeScale = 2;
    state.Update(0.4f);
    EXPECT_FALSE(e->IsComplete());
    state.Update(0.1f);
    EXPECT_TRUE(e->IsComplete());
    state.Update(3);
    EXPECT_FLOAT_EQ(e->SampleTime(), 1);
    EXPECT_EQ(state.Current(0), e);
}

TEST_F(StateFixture, SamplingTimeWrapsHoldsAndMirrors) {
    struct Case { bool loop, reverse; float trackTime, sample; };
    // For a length of 1 s: looping wraps 2.25 to 0.25, holding clamps 3 to 1, and reversing then
    // takes the result from the length, so 0.25 becomes 0.75 and the held end becomes 0.
    const Case cases[] = {{false, false, 0.25f, 0.25f}, {false, false, 3, 1},   {true, false, 2.25f, 0.25f},
                          {false, true, 0.25f, 0.75f},  {false, true, 3, 0},    {true, true, 2.25f, 0.75f},
                          {true, false, -1, 0}};
    for (const Case& c : cases) {
        TrackEntry* e = state.SetAnimation(0, "wave", c.loop);
        e->reverse = c.reverse;
        e->trackTime = c.trackTime;
        EXPECT_FLOAT_EQ(e->SampleTime(), c.sample) << c.loop << c.reverse << " " << c.trackTime;
    }
}

TEST_F(StateFixture, ReversedEntryPosesFromTheEnd) {
    eng::skel::Skeleton skeleton(state.data());
    TrackEntry* e = state.SetAnimation(0, "wave", false);
    e->reverse = true;
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 180);
    state.Update(1);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90);
    // Completion goes by the track time, which has run its second, although the sampled time is
    // back at 0.
    EXPECT_TRUE(e->IsComplete());
}

TEST_F(StateFixture, LaterTracksPoseOverEarlierOnesAndClearedTracksStopPosing) {
    eng::skel::Skeleton skeleton(state.data());
    state.SetAnimation(0, "wave", true)->trackTime = 0.5f;
    state.SetAnimation(1, "step", false)->trackTime = 0.5f;
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 135);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->x, 1);
    state.ClearTrack(1);
    // Nothing here resets the skeleton between the two calls, so Apply itself has to undo what the
    // cleared track had posed.
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->x, 0);  // back to the setup pose
}

TEST_F(StateFixture, UnknownAnimationIsLoggedAndGivesACompleteInertEntry) {
    eng::LogCapture log;
    // The entry is not null, so callers can go on setting its fields, and it counts as complete
    // even though a loop was asked for.
    TrackEntry* e = state.SetAnimation(0, "dance", true);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_TRUE(log.Contains("Animation not found: dance in skeleton test_arm"));
    // With no length to wait out, the next entry starts in the very next update.
    TrackEntry* after = state.AddAnimation(0, "wave", true, 0);
    state.Update(0.01f);
    EXPECT_EQ(state.Current(0), after);
}

}  // namespace
