// The sound manager: every sound by name, the ring of 30 players, the music with its fade-out, and the
// player's music and sound settings.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "game/fx/SFXManager.h"
#include "game/services/OrvoSDK.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {

namespace {

// A started game (tables and player data) with the sound manager set up as the boot does.
struct SoundWorld {
    // The world must come first: the sound manager and the audio backend below both belong to the
    // game it starts.
    test::DataTestWorld world;
    SFXManager& sfx = SFXManager::ins();
    // The cast to a reference throws if the platform runs another audio backend, so a wrong set-up
    // stops the test at once.
    eng::SimAudioBackend& voices = dynamic_cast<eng::SimAudioBackend&>(*world.host().engine().platform().audio);
    SoundWorld() { sfx.Setup(); }
    eng::AudioSource& music() { return *sfx.musicSource; }
    // A player's node is active while it plays and inactive while it waits in the ring, so
    // counting active nodes counts the busy players.
    int ActivePlayers() const {
        int n = 0;
        for (const auto& p : sfx.soundPlayers) n += p->node().activeSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(SFXManager, EverySoundOfTheGameHasAClipAndTheRandomSetsAreInOrder) {
    SoundWorld s;
    for (const char* name :
         {"bgMenu", "bgGame", "shoot1", "shoot2", "shoot3", "shoot4_1", "shoot4_2", "shoot6_1", "shoot6_2", "shoot7_1",
          "shoot7_2", "transform", "playerDeath", "win2", "shieldStart", "shieldStop", "atomRocket", "bossDeath1",
          "bossDeath2", "upgrade", "wing", "changeShip", "pickupGold", "kfc1", "kfc2", "otherEnemyDeath", "bossAtk1",
          "bossSubDeath", "bossWave", "win", "lose", "uiOpen", "uiClose", "uiYes", "uiNo", "buy", "uiHomeOpen",
          "startGame", "spin", "startOpenBox", "endOpenBox"})
        EXPECT_NE(s.sfx.GetAudioClipByName(name), nullptr) << name;
    EXPECT_EQ(s.sfx.bufferAmbiences, (std::vector<std::string>{"uiAmbience1", "uiAmbience2", "uiAmbience3",
                                                                "uiAmbience4", "uiAmbience5", "uiAmbience6"}));
    EXPECT_EQ(s.sfx.duckHits, (std::vector<std::string>{"duckHit1", "duckHit2", "duckHit3", "duckHit4"}));
    EXPECT_EQ(s.sfx.bossSound,
              (std::vector<std::string>{"bossSound1", "bossSound2", "bossSound3", "bossSound4", "bossSound5"}));
    // The sets hold names, not clips, so each name still has to lead to a clip, or a random pick
    // would now and then play nothing.
    for (const auto* set : {&s.sfx.bufferAmbiences, &s.sfx.duckHits, &s.sfx.bossSound})
        for (const std::string& name : *set) EXPECT_NE(s.sfx.GetAudioClipByName(name), nullptr) << name;
    // All 30 players exist right after Setup and wait inactive; playing a sound takes one of them
    // and creates none.
    ASSERT_EQ(s.sfx.soundPlayers.size(), 30u);
    EXPECT_EQ(s.ActivePlayers(), 0);
}

TEST(SFXManager, UnknownNameIsLoggedAndPlaysNothing) {
    SoundWorld s;
    eng::LogCapture log;
    s.sfx.PlaySound("quack", 1);
    s.sfx.PlayMusic("bgSpace", 1);
    // An unknown name must not take up a voice, neither for an effect nor for the music, and the
    // log has to give the name that was asked for.
    EXPECT_EQ(s.voices.playingCount(), 0);
    EXPECT_TRUE(log.Contains("quack"));
    EXPECT_TRUE(log.Contains("bgSpace"));
}

TEST(SFXManager, MusicAlreadyPlayingOnlyTakesTheNewVolume) {
    SoundWorld s;
    s.sfx.PlayMusic("bgMenu", 1);
    // A restart would give the source a new voice, so comparing voice ids tells a mere volume
    // change from a second start.
    eng::VoiceId first = s.music().voice();
    ASSERT_TRUE(s.music().isPlaying());
    EXPECT_TRUE(s.voices.loopOf(first));
    s.world.host().Seconds(0.5);
    s.sfx.PlayMusic("bgMenu", 0.4f);
    EXPECT_EQ(s.music().voice(), first) << "not restarted";
    EXPECT_FLOAT_EQ(s.voices.volumeOf(first), 0.4f);
    s.sfx.PlayMusic("bgGame", 1);
    EXPECT_NE(s.music().voice(), first);
    EXPECT_EQ(s.sfx.lastMusicPlayed, "bgGame");
    // The music has a single source, so the new track replaces the old one and the two never sound
    // together here.
    EXPECT_EQ(s.voices.playingCount(), 1);
}

TEST(SFXManager, SoundOffSilencesEffectsWhileMusicFollowsItsOwnSetting) {
    SoundWorld s;
    s.world.api().UpdateSound(false);
    EXPECT_FALSE(s.sfx.IsSoundOn());
    s.sfx.PlaySound("win", 1);
    s.sfx.PlayUIYes();
    eng::AudioSource& laser = eng::Node::Create("laser").AddComponent<eng::AudioSource>();
    laser.clip = s.sfx.GetAudioClipByName("laserHum");
    // This source is outside the ring, like a sound held by an object of its own. Going through
    // the manager makes it obey the sound setting, and a null source is ignored.
    s.sfx.PlaySFXAudioSource(&laser);
    s.sfx.PlaySFXAudioSource(nullptr);
    EXPECT_FALSE(laser.isPlaying());
    EXPECT_EQ(s.ActivePlayers(), 0);
    s.sfx.PlayMusic("bgMenu", 1);
    // The single voice is the music, which does not look at the sound setting.
    EXPECT_EQ(s.voices.playingCount(), 1);

    s.world.api().UpdateSound(true);
    s.sfx.PlaySFXAudioSource(&laser);
    s.sfx.PlaySound("win", 1);
    EXPECT_TRUE(laser.isPlaying());
    // Music, laser and one ring player make three voices. The sounds refused earlier are not made
    // up for when sound comes back on.
    EXPECT_EQ(s.voices.playingCount(), 3);
}

TEST(SFXManager, MusicOnInTheSettingsResumesTheLastMusicAtFullVolume) {
    SoundWorld s;
    s.sfx.PlayMusic("bgGame", 0.3f);
    s.world.api().UpdateMusic(false);
    EXPECT_FALSE(s.sfx.IsMusicOn());
    EXPECT_FALSE(s.music().isPlaying());
    s.sfx.PlayMusic("bgMenu", 0.6f);  // the battle ended while music was off
    EXPECT_FALSE(s.music().isPlaying());
    // With music off, PlayMusic still sets the volume on the source but starts nothing.
    EXPECT_FLOAT_EQ(s.music().volume(), 0.6f);
    s.world.api().UpdateMusic(true);
    EXPECT_TRUE(s.music().isPlaying());
    // The bgMenu request made while music was off did not become the last music, so bgGame
    // resumes. It resumes at full volume, neither at its old 0.3 nor at the 0.6 set in between.
    EXPECT_EQ(s.sfx.lastMusicPlayed, "bgGame");
    EXPECT_FLOAT_EQ(s.music().volume(), 1.0f);
}

TEST(SFXManager, ThirtyOneSoundsInOneFrameLeaveThirtyPlaying) {
    SoundWorld s;
    for (int i = 0; i < 31; ++i) s.sfx.PlaySound("win", 1);
    EXPECT_EQ(s.voices.playingCount(), 30);
    EXPECT_EQ(s.ActivePlayers(), 30);
    // Thirty sounds bring the index from 0 round to 0 again; the 31st takes player 0, cutting off
    // its first sound, and leaves the index at 1.
    EXPECT_EQ(s.sfx.soundPlayerIndex, 1) << "the 31st took over the first player";
    // One more frame shows that the player taken over is not sent back to the ring on account of
    // the sound it lost.
    s.world.host().Frame();
    EXPECT_EQ(s.voices.playingCount(), 30);
}

TEST(SFXManager, SoundPlayerGoesBackToTheRingWhenItsClipEnds) {
    SoundWorld s;
    s.sfx.PlaySound("uiOpen", 0.7f);
    SFXItem& player = *s.sfx.soundPlayers[0];
    EXPECT_TRUE(player.node().activeSelf());
    EXPECT_FLOAT_EQ(player.audioSource().volume(), 0.7f);
    const double length = s.sfx.GetAudioClipByName("uiOpen")->lengthSeconds;
    s.world.host().Seconds(length * 0.8);
    EXPECT_TRUE(player.node().activeSelf());
    // The two waits add up to the clip's length; three extra frames leave time for the player to
    // notice the end and switch its node off.
    s.world.host().Seconds(length * 0.2 + 3 * s.world.host().frameTime());
    EXPECT_FALSE(player.node().activeSelf());
}

TEST(SFXManager, StopMusicFadesOutOverAboutASecondAndStaysSilent) {
    SoundWorld s;
    s.sfx.PlayMusic("bgMenu", 1);
    s.sfx.StopMusic();
    EXPECT_NEAR(s.music().volume(), 0.9f, 1e-5) << "the first step is at once";
    s.world.host().Seconds(0.45);
    // The fade goes down in steps of 0.1 over about a second, so 0.45 s in it is near the middle;
    // the tolerance of 0.11 leaves room for one step either way.
    EXPECT_NEAR(s.music().volume(), 0.4f, 0.11f);
    EXPECT_TRUE(s.music().isPlaying());
    s.world.host().Seconds(0.7);
    EXPECT_FALSE(s.music().isPlaying());
    EXPECT_FLOAT_EQ(s.music().volume(), 0);
    // Waiting on after the end shows that the fade has stopped: the volume neither falls below
    // zero nor comes back.
    s.world.host().Seconds(1);
    EXPECT_FLOAT_EQ(s.music().volume(), 0);
}

TEST(SFXManager, PlayMusicDuringAFadeOutCancelsTheFade) {
    struct Case {
        const char* name;
        const char* next;
    } cases[] = {{"other music", "bgGame"}, {"same music", "bgMenu"}};
    // Asking for the same track matters as a case of its own: it is still playing during the fade,
    // so PlayMusic does not restart it and must cancel the fade all the same.
    for (const Case& c : cases) {
        SoundWorld s;
        s.sfx.PlayMusic("bgMenu", 1);
        s.sfx.StopMusic();
        s.world.host().Seconds(0.3);
        s.sfx.PlayMusic(c.next, 1);
        // Two seconds outlast the whole fade, so a fade left running would by now have lowered the
        // volume or stopped the music.
        s.world.host().Seconds(2);
        EXPECT_TRUE(s.music().isPlaying()) << c.name;
        EXPECT_FLOAT_EQ(s.music().volume(), 1.0f) << c.name;
        EXPECT_EQ(s.sfx.lastMusicPlayed, c.next) << c.name;
    }
}

TEST(SFXManager, SetupTakesTheSettingsOfThePlayer) {
    eng::MemoryPrefsStore disk;
    {
        // The inner block ends the first game before the second one starts; just the copy of its
        // stored settings lives on.
        test::DataTestWorld world;
        world.api().UpdateMusic(false);
        world.api().UpdateSound(false);
        disk = world.prefs();
    }
    test::DataTestWorld world(test::At(2026, 12, 17, 11), &disk);
    SFXManager& sfx = SFXManager::ins();
    // Until Setup has run, the manager reports music as on whatever the player saved, so Setup
    // must come before the first music.
    EXPECT_TRUE(sfx.IsMusicOn());
    sfx.Setup();
    EXPECT_FALSE(sfx.IsMusicOn());
    EXPECT_FALSE(sfx.IsSoundOn());
    sfx.PlayMusic("bgMenu", 1);
    EXPECT_FALSE(sfx.musicSource->isPlaying());
}

TEST(SFXManager, DuckHitIsSilentAboutFourTimesInTen) {
    SoundWorld s;
    int played = 0;
    for (int i = 0; i < 1000; ++i) {
        // No frame runs in this loop, so busy players pile up and counting them would stop at 30.
        // The index moves one place for each sound played, which still shows every play.
        int before = s.sfx.soundPlayerIndex;
        s.sfx.PlayDuckHit();
        played += s.sfx.soundPlayerIndex != before ? 1 : 0;
    }
    // Six in ten gives about 600 plays out of 1000, with a standard deviation near 15.5, so a
    // margin of 50 is more than three deviations and chance rarely breaks it.
    EXPECT_GT(played, 550);
    EXPECT_LT(played, 650);
}

TEST(SFXManager, MusicComesBackAfterAReturnToTheGame) {
    SoundWorld s;
    eng::Node::Create("OrvoSDK").AddComponent<OrvoSDK>();  // no service behind it
    s.sfx.PlayMusic("bgGame", 1);
    s.sfx.StopMusic();
    s.world.host().Seconds(1.5);
    ASSERT_FALSE(s.music().isPlaying());
    s.world.host().Background(30);
    // StopMusic keeps the name of the last music, which is what the return has to go by. The
    // volume must be set anew as well, since the fade left it at 0.
    EXPECT_TRUE(s.music().isPlaying());
    EXPECT_EQ(s.sfx.lastMusicPlayed, "bgGame");
    EXPECT_FLOAT_EQ(s.music().volume(), 1.0f);
}

}  // namespace orbitwing
