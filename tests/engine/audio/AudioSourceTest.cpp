// Sound players on scene objects: play, stop, loop and volume, on real time, tied to their object's life.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"

namespace {

using eng::AudioSource;

// A headless engine with a short sound and a one-second loop in its catalogue.
struct AudioHost {
    // Must stay the first member: the two references below are taken from its engine while the
    // struct is being built.
    eng::test::Host host;
    eng::AudioClips& clips = host.engine().audioClips();
    // A cast to a reference throws std::bad_cast if the host runs on another backend, so a wrong
    // setup fails here and not later in a check.
    eng::SimAudioBackend& voices = dynamic_cast<eng::SimAudioBackend&>(*host.engine().platform().audio);

    AudioHost() {
        // Only the lengths matter to simulated voices, so the makers are empty.
        clips.Add("shieldStart", 0.5, {});
        clips.Add("bgGame", 1.0, {});
    }
    // A source on a new node, set to play `clip`.
    AudioSource& Source(const char* clip, eng::Node* parent = nullptr) {
        auto& node = eng::Node::Create("sound", parent);
        auto& source = node.AddComponent<AudioSource>();
        // Find logs an unknown name and gives null, which leaves the source without a clip. The
        // missing-clip test relies on this.
        source.clip = clips.Find(clip);
        return source;
    }
};

TEST(AudioSource, PlaysAndStops) {
    AudioHost a;
    AudioSource& s = a.Source("bgGame");
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(a.voices.playingCount(), 1);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(a.voices.playingCount(), 0);
}

TEST(AudioSource, PlayingAgainRestartsOnOneVoice) {
    AudioHost a;
    AudioSource& s = a.Source("shieldStart");
    s.Play();
    // The two waits add up to 0.8 s, more than the 0.5 s clip. The source is still playing at the
    // end only because the second Play started again from zero, 0.4 s earlier.
    a.host.Seconds(0.4);
    s.Play();
    EXPECT_EQ(a.voices.playingCount(), 1);
    a.host.Seconds(0.4);
    EXPECT_TRUE(s.isPlaying()) << "the restart plays the whole clip again";
}

TEST(AudioSource, OneShotReportsStoppedAfterItsLengthEvenWithTheGameFrozen) {
    AudioHost a;
    AudioSource& s = a.Source("shieldStart");
    eng::Time::setTimeScale(0);  // death sounds play during the freeze
    s.Play();
    // The checks at 0.45 s and 0.55 s lie on either side of the clip's 0.5 s length. With the time
    // scale at zero, scaled time would never get there.
    a.host.Seconds(0.45);
    EXPECT_TRUE(s.isPlaying());
    a.host.Seconds(0.1);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, LoopKeepsPlayingAndLoopOffEndsItAfterThePass) {
    AudioHost a;
    AudioSource& s = a.Source("bgGame");
    s.SetLoop(true);
    s.Play();
    // 3.5 s is three passes and a half, so 0.5 s of the current pass is left when looping is
    // turned off. The source must still play 0.4 s later and be silent after 0.6 s.
    a.host.Seconds(3.5);
    EXPECT_TRUE(s.isPlaying());
    s.SetLoop(false);
    a.host.Seconds(0.4);
    EXPECT_TRUE(s.isPlaying());
    a.host.Seconds(0.2);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, DeactivatingOrDestroyingItsObjectStopsTheVoice) {
    AudioHost a;
    auto& ship = eng::Node::Create("ship");
    AudioSource& trail = a.Source("bgGame", &ship);
    trail.SetLoop(true);
    trail.Play();
    // The source sits on a child node, so this also checks that deactivating a parent reaches the
    // sources below it.
    ship.SetActive(false);
    EXPECT_FALSE(trail.isPlaying());
    EXPECT_EQ(a.voices.playingCount(), 0);
    trail.Play();
    EXPECT_EQ(a.voices.playingCount(), 0) << "an inactive source cannot play";

    ship.SetActive(true);
    // Play is called again because the sound was stopped by the deactivation, and playOnAwake is
    // not set here. Without a running voice the destroy check would prove nothing.
    trail.Play();
    eng::Destroy(ship);
    // The check comes after a frame, which gives the destroyed object the chance to be removed and
    // to release its voice.
    a.host.Frame();
    EXPECT_EQ(a.voices.playingCount(), 0);
}

TEST(AudioSource, PlayOnAwakePlaysEachTimeTheObjectBecomesActive) {
    AudioHost a;
    auto& item = eng::Node::Create("sfxItem");
    // The node is inactive before the source is added, so the clip and playOnAwake are both in
    // place when it first becomes active.
    item.SetActive(false);
    auto& s = item.AddComponent<AudioSource>();
    s.clip = a.clips.Find("shieldStart");
    s.playOnAwake = true;
    item.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    a.host.Seconds(0.6);
    EXPECT_FALSE(s.isPlaying());
    // The first sound has run out by now, so a playing source after this off and on can only come
    // from a new start.
    item.SetActive(false);
    item.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, MissingClipIsLoggedAndPlaysNothing) {
    AudioHost a;
    // The capture must exist before Source is called, because the message is logged while the clip
    // is looked up, not by Play.
    eng::LogCapture log;
    AudioSource& s = a.Source("kfc3");
    EXPECT_TRUE(log.Contains("Audio clip not found: kfc3"));
    EXPECT_EQ(s.clip, nullptr);
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(a.voices.playingCount(), 0);
}

TEST(AudioSource, VolumeChangesReachThePlayingVoice) {
    AudioHost a;
    AudioSource& music = a.Source("bgGame");
    music.SetVolume(0.5f);
    music.SetLoop(true);
    music.Play();
    // The handle is read after Play, which is what gives the source its voice. The volume can then
    // be checked in the backend itself and not just in the source's own field.
    const eng::VoiceId voice = music.voice();
    ASSERT_TRUE(a.voices.IsPlaying(voice));
    EXPECT_FLOAT_EQ(a.voices.volumeOf(voice), 0.5f);
    music.SetVolume(0.225f);
    EXPECT_FLOAT_EQ(a.voices.volumeOf(voice), 0.225f);
    // A volume above the range is clamped to 1.
    music.SetVolume(2);
    EXPECT_FLOAT_EQ(music.volume(), 1);
    music.Stop();
    music.SetVolume(0.1f);  // set while stopped: kept for the next Play
    EXPECT_FLOAT_EQ(music.volume(), 0.1f);
}

TEST(AudioSource, TemplateNamesItsClipAndAMissingNameIsLogged) {
    AudioHost a;
    eng::LogCapture log;
    eng::Node* n = eng::ObjectBuilder::Build(eng::Json::parse(R"({ "name": "Hum", "components": [
        { "type": "AudioSource", "clip": "bgGame", "volume": 0.225, "loop": true, "playOnAwake": true },
        { "type": "AudioSource", "clip": "noSuchSound" } ] })"));
    ASSERT_NE(n, nullptr);
    std::vector<AudioSource*> sources;
    n->GetComponents(sources);
    ASSERT_EQ(sources.size(), 2u);
    ASSERT_NE(sources[0]->clip, nullptr);
    EXPECT_EQ(sources[0]->clip->name, "bgGame");
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.225f);
    EXPECT_TRUE(sources[0]->loop());
    // Nothing has called Play and no frame has run: building the node is enough to start a source
    // with playOnAwake.
    EXPECT_TRUE(sources[0]->isPlaying());
    // An unknown clip name does not fail the build. The component is still created, with a null
    // clip.
    EXPECT_EQ(sources[1]->clip, nullptr);
    EXPECT_TRUE(log.Contains("Audio clip not found: noSuchSound"));
    // Writing the node gives back the clip's name, so a template survives being loaded and saved.
    EXPECT_EQ(eng::ObjectBuilder::Write(*n)["components"][0]["clip"], "bgGame");
}

}  // namespace
