// The clip catalogue: sounds by name, made on first use, and only when the backend plays sound.
#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/base/Log.h"

namespace {

// A backend that wants samples and remembers how many it was given.
class SampleCountingBackend final : public eng::IAudioBackend {
public:
    size_t samplesLoaded = 0;
    int loads = 0;
    // Saying yes here is what makes the catalogue run the functions that produce samples. The
    // simulated backend used in other tests gets only lengths.
    bool WantsSamples() const override { return true; }
    eng::ClipId Load(const eng::synth::PcmBuffer& pcm, double) override {
        samplesLoaded += pcm.samples.size();
        // Both load paths share one counter that is raised before use, so ids start at 1 and no
        // two clips get the same one.
        return static_cast<eng::ClipId>(++loads);
    }
    eng::ClipId LoadEncoded(std::span<const uint8_t>, double) override { return static_cast<eng::ClipId>(++loads); }
    eng::VoiceId Play(eng::ClipId, float, bool) override { return eng::VoiceId::None; }
    void SetVolume(eng::VoiceId, float) override {}
    void SetLoop(eng::VoiceId, bool) override {}
    void Stop(eng::VoiceId) override {}
    bool IsPlaying(eng::VoiceId) const override { return false; }
};

// The content is a constant level, since the tests look only at how many samples arrive.
eng::synth::PcmBuffer Tone(size_t samples) {
    eng::synth::PcmBuffer pcm;
    pcm.samples.assign(samples, 1000);
    return pcm;
}

TEST(AudioClips, HeadlessBackendGetsLengthsAndNothingIsSynthesised) {
    eng::SimAudioBackend audio;
    eng::AudioClips clips(&audio);
    // Each maker function raises this counter, so it tells whether synthesis ran, apart from
    // whether the clip was registered with the backend.
    int made = 0;
    clips.Add("shoot1", 0.18, [&made] { ++made; return Tone(100); });
    clips.Add("bgMenu", 40, [&made] { ++made; return Tone(100); });
    clips.LoadAll();
    const eng::AudioClip* shot = clips.Find("shoot1");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name, "shoot1");
    EXPECT_DOUBLE_EQ(shot->lengthSeconds, 0.18);
    EXPECT_NE(shot->id, eng::ClipId::None);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(audio.clipCount(), 2);
    // Compares pointers, not contents: a caller may keep the pointer from Find, and a later Find
    // gives the same object.
    EXPECT_EQ(clips.Find("shoot1"), shot) << "the same clip every time";
}

TEST(AudioClips, SamplesAreMadeOnFirstUseOnce) {
    SampleCountingBackend audio;
    eng::AudioClips clips(&audio);
    int made = 0;
    clips.Add("win", 1, [&made] { ++made; return Tone(44100); });
    clips.Add("lose", 1, [&made] { ++made; return Tone(22050); });
    EXPECT_EQ(made, 0) << "registering makes nothing";
    clips.Find("win");
    clips.Find("win");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(audio.samplesLoaded, 44100u);
    // "win" has been loaded already, so LoadAll makes only "lose". The count goes from 1 to 2, and
    // the backend has seen two loads, not three.
    clips.LoadAll();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(audio.loads, 2);
}

TEST(AudioClips, ReadyMadeSamplesGiveTheirOwnLength) {
    SampleCountingBackend audio;
    eng::AudioClips clips(&audio);
    clips.Add("beep", Tone(11025));
    const eng::AudioClip* beep = clips.Find("beep");
    ASSERT_NE(beep, nullptr);
    // No length was passed in, so it comes from the samples: 11025 / 44100 Hz = 0.25 s.
    EXPECT_DOUBLE_EQ(beep->lengthSeconds, 0.25);
    EXPECT_EQ(audio.samplesLoaded, 11025u);
}

TEST(AudioClips, UnknownNameIsLoggedAndYieldsNoClip) {
    eng::SimAudioBackend audio;
    eng::AudioClips clips(&audio);
    eng::LogCapture log;
    EXPECT_EQ(clips.Find("duckHit9"), nullptr);
    EXPECT_TRUE(log.Contains("Audio clip not found: duckHit9"));
    EXPECT_FALSE(clips.Contains("duckHit9"));
}

TEST(AudioClips, SecondRegistrationOfANameIsLoggedAndTheFirstKept) {
    eng::SimAudioBackend audio;
    eng::AudioClips clips(&audio);
    // The maker can be left empty because this backend never asks for samples.
    clips.Add("spin", 2, {});
    eng::LogCapture log;
    clips.Add("spin", 5, {});
    EXPECT_TRUE(log.Contains("\"spin\" is registered twice"));
    // The length tells the two registrations apart: 2 s from the first, 5 s from the rejected one.
    // Names must not list the name twice either.
    EXPECT_DOUBLE_EQ(clips.Find("spin")->lengthSeconds, 2);
    EXPECT_EQ(clips.Names(), std::vector<std::string>{"spin"});
}

}  // namespace
