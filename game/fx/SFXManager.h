#pragma once
// The game's one sound and music player: every sound by name, one looping music source and a ring of
// short-sound players used strictly in turn (the 31st sound of a ring of 30 takes over the player of
// the 1st, even if it still sounds). It follows the player's music and sound settings, also when they
// change in the settings view. Sounds are the game's synthesised clips; a name without a clip is
// logged and plays nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Rng.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/fx/SFXItem.h"

namespace eng {
struct AudioClip;
}

namespace orbitwing {

class SFXManager : public SingletonMono<SFXManager> {
public:
    std::vector<std::string> audioClips;      // names of the clips it plays; empty: every sound of the game
    std::string soundPlayerTemplate;          // template path of one sound player; empty: a plain one
    int numberOfSoundPlayer = 30;             // size of the ring
    std::vector<eng::Ref<SFXItem>> soundPlayers;  // the ring
    int soundPlayerIndex = 0;                 // the next player to use
    eng::Ref<eng::AudioSource> musicSource;   // plays the music, looping
    bool isMusicOn = true;                    // music plays
    bool isSoundOn = true;                    // sound effects play
    std::string lastMusicPlayed = "bgMenu";   // what music on resumes
    std::vector<std::string> bufferAmbiences; // "uiAmbience1".."uiAmbience6"
    std::vector<std::string> duckHits;        // "duckHit1".."duckHit4"
    std::vector<std::string> bossSound;       // "bossSound1".."bossSound5"

    bool IsMusicOn() const { return isMusicOn; }  // music plays
    bool IsSoundOn() const { return isSoundOn; }  // sound effects play

    // Takes the music and sound settings from the player data (at boot).
    void Setup();
    // Plays a short sound on the next player of the ring; nothing with sound off.
    void PlaySound(std::string_view name, float volume);
    // Sets the music volume (always, and ends a fade-out still running); starts `name` looping unless
    // music is off or it is already the music playing.
    void PlayMusic(std::string_view name, float volume);
    // Fades the music out, 0.1 of volume every 0.1 s (the first step at once), then stops it; the volume
    // stays at 0 until the next PlayMusic. A fade already running starts over.
    void StopMusic();
    void MuteMusic();    // music off; the music stops
    void UnMuteMusic();  // music on; the last music plays again at volume 1
    void MuteSound();    // sound effects off
    void UnMuteSound();  // sound effects on
    // Plays a component's own source (a laser, an engine hum) when sound is on.
    void PlaySFXAudioSource(eng::AudioSource* source);
    // The clip of a name; none, and a log line, when there is none.
    const eng::AudioClip* GetAudioClipByName(std::string_view name);

    void PlayUIOpen() { PlaySound("uiOpen", 1); }    // a view or dialog opens
    void PlayUIClose() { PlaySound("uiClose", 1); }  // ... closes
    void PlayUIYes() { PlaySound("uiYes", 1); }      // a confirm button
    void PlayUINo() { PlaySound("uiNo", 1); }        // a refused action
    void PlayBuy() { PlaySound("buy", 1); }          // a purchase
    void PlayBufferAmbience();  // a random menu ambience at 0.5
    void PlayDuckHit();         // with chance 0.6, a random duck hit at 0.5
    void PlayBossSound();       // a random boss sound at 0.5

    // Saved fields: the clip names, the player template and the ring size.
    void Reflect(eng::Reflector& r) override;

protected:
    // Fills the clip table, builds the ring and the music source, fills the random sets and follows the
    // music and sound settings.
    void OnAwake() override;

private:
    eng::Routine FadeOutMusic();
    const std::string& Pick(const std::vector<std::string>& names);

    std::map<std::string, const eng::AudioClip*, std::less<>> dicAudioClip;  // name to clip, loaded on first use
    eng::RoutineHandle fade_;  // the music fade-out running, if any
    eng::Rng random_{0x5f3759dfu};  // random cues; never the gameplay stream
};

}  // namespace orbitwing
