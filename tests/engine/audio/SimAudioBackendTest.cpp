// Simulated voices: they time themselves from their clips' lengths, as a phone's mixer would.
#include <gtest/gtest.h>

#include "engine/audio/SimAudioBackend.h"
#include "engine/base/Log.h"

namespace {

using eng::ClipId;
using eng::SimAudioBackend;
using eng::VoiceId;

constexpr double kFrame = 1.0 / 60.0;

// Advances frame by frame for `seconds` of real time.
void AdvanceFor(SimAudioBackend& audio, double seconds) {
    // The small margin absorbs rounding in the summed time. 0.45 s is 27 frames, and a sum that
    // ends a hair below 0.45 would otherwise add a 28th.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) audio.Advance(kFrame);
}

TEST(SimAudioBackend, OneShotPlaysForItsLengthThenReportsStopped) {
    SimAudioBackend audio;
    ClipId clip = audio.Load(eng::synth::PcmBuffer{}, 0.5);
    VoiceId voice = audio.Play(clip, 1, false);
    ASSERT_NE(voice, VoiceId::None);
    audio.Advance(kFrame);  // the frame it started in does not count
    EXPECT_TRUE(audio.IsPlaying(voice));
    // 27 frames leave 0.05 s of the 0.5 s clip. The 6 frames of the next call take it past the
    // end.
    AdvanceFor(audio, 0.45);
    EXPECT_TRUE(audio.IsPlaying(voice));
    AdvanceFor(audio, 0.1);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_EQ(audio.playingCount(), 0);
}

TEST(SimAudioBackend, LoopKeepsPlayingAndEndsAtTheEndOfItsPassWhenLoopingStops) {
    SimAudioBackend audio;
    ClipId clip = audio.Load(eng::synth::PcmBuffer{}, 1.0);
    VoiceId music = audio.Play(clip, 0.8f, true);
    audio.Advance(kFrame);
    // 5.25 s is five whole passes and a quarter of the sixth, so 0.75 s remains. The extra Advance
    // before it is the starting frame, which is not counted.
    AdvanceFor(audio, 5.25);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_NEAR(audio.remainingOf(music), 0.75, 1e-6);

    audio.SetLoop(music, false);
    // 0.7 s of the remaining 0.75 s passes, so the voice must still be heard. Another 0.1 s ends
    // it, since no new pass begins.
    AdvanceFor(audio, 0.7);
    EXPECT_TRUE(audio.IsPlaying(music)) << "the pass under way is finished";
    AdvanceFor(audio, 0.1);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST(SimAudioBackend, StaleHandleNeitherReportsNorStopsTheVoiceThatReusedItsSlot) {
    SimAudioBackend audio;
    ClipId clip = audio.Load(eng::synth::PcmBuffer{}, 0.1);
    VoiceId first = audio.Play(clip, 1, false);
    audio.Stop(first);
    // Stopping the first voice frees its slot for this one, so the old handle must be told apart
    // from the new one even if both point at the same slot. Otherwise an owner that stops late
    // would silence somebody else's sound.
    VoiceId second = audio.Play(clip, 0.5f, false);
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Stop(first);
    audio.SetVolume(first, 0);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FLOAT_EQ(audio.volumeOf(second), 0.5f);
}

TEST(SimAudioBackend, VolumeIsClampedAndChangesApplyToThePlayingVoice) {
    SimAudioBackend audio;
    // A volume of 3 is clamped to 1 on Play, just as SetVolume clamps -1 to 0 below.
    VoiceId v = audio.Play(audio.Load(eng::synth::PcmBuffer{}, 1), 3, false);
    EXPECT_FLOAT_EQ(audio.volumeOf(v), 1);
    audio.SetVolume(v, 0.225f);
    EXPECT_FLOAT_EQ(audio.volumeOf(v), 0.225f);
    audio.SetVolume(v, -1);
    EXPECT_FLOAT_EQ(audio.volumeOf(v), 0);
}

TEST(SimAudioBackend, NoClipOrNoFreeVoicePlaysNothing) {
    SimAudioBackend audio;
    EXPECT_EQ(audio.Play(ClipId::None, 1, false), VoiceId::None);
    // No clip has been loaded yet, so this id is unknown to the backend.
    EXPECT_EQ(audio.Play(static_cast<ClipId>(42), 1, false), VoiceId::None);

    ClipId clip = audio.Load(eng::synth::PcmBuffer{}, 10);
    // The clip is long and time never advances here, so no voice can end and free itself while the
    // pool is being filled.
    for (int i = 0; i < SimAudioBackend::kVoices; ++i) ASSERT_NE(audio.Play(clip, 1, false), VoiceId::None);
    eng::LogCapture log;
    EXPECT_EQ(audio.Play(clip, 1, false), VoiceId::None);
    EXPECT_TRUE(log.Contains("Every sound voice is busy"));
    // The refused sound must not have taken over a voice that was already playing.
    EXPECT_EQ(audio.playingCount(), SimAudioBackend::kVoices);
}

}  // namespace
