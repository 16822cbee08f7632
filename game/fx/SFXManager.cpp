/*
 * Turns sound names into clips and plays them, effects on a ring of pooled players and music on
 * one looping source. OnAwake must run first, since it fills the clip table and the ring that the
 * play methods read. The two switches are tested when something is started: turning sound off lets
 * effects already sounding run out, while turning music off stops its source at once. Setup only
 * copies the switches and neither starts nor stops anything.
 */
#include "game/fx/SFXManager.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClips.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/fx/SoundClips.h"
#include "game/fx/SoundRecipes.h"

namespace orbitwing {

ENG_COMPONENT(SFXManager);

namespace {

// From volume 1 this takes about ten steps, so a full fade lasts about one second.
constexpr float kFadeStep = 0.1f;          // volume taken off per fade step
constexpr double kFadeStepSeconds = 0.1;   // between fade steps
constexpr float kCueVolume = 0.5f;         // random cues
constexpr float kDuckHitChance = 0.6f;

std::vector<std::string> Numbered(const char* stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

}  // namespace

void SFXManager::Reflect(eng::Reflector& r) {
    r("audioClips", audioClips);
    r("soundPlayerTemplate", soundPlayerTemplate);
    r("numberOfSoundPlayer", numberOfSoundPlayer);
}

void SFXManager::OnAwake() {
    // 1. The clip table: every sound of the game is in the engine's catalogue, synthesised on first use.
    eng::AudioClips& clips = eng::Engine::Current().audioClips();
    SoundClips::AddTo(clips);
    if (audioClips.empty())
        for (const SoundRecipe& recipe : SoundRecipes::All()) audioClips.push_back(recipe.name);
    // A null clip marks a name as known but not yet loaded; a name listed twice keeps its first
    // entry.
    for (const std::string& name : audioClips) dicAudioClip.emplace(name, nullptr);

    // 2. The ring of short-sound players, inactive under the manager, and the music source.
    soundPlayers.clear();
    // A size of zero or less leaves the ring empty, and PlaySound then returns early.
    for (int i = 0; i < numberOfSoundPlayer; ++i) {
        eng::Node* player = soundPlayerTemplate.empty() ? nullptr : eng::Instantiate(soundPlayerTemplate, &node());
        if (!player) player = &eng::Node::Create("SoundPlayer", &node());
        SFXItem* item = player->GetComponent<SFXItem>();
        if (!item) item = &player->AddComponent<SFXItem>();
        // Called for its side effect: it finds or adds the audio source now, so the first sound
        // need not create one.
        item->audioSource();
        player->SetActive(false);
        soundPlayers.emplace_back(item);
    }
    // A source assigned beforehand is kept; PlayMusic switches looping on for it as well.
    if (!musicSource) {
        eng::AudioSource& music = eng::Node::Create("Music", &node()).AddComponent<eng::AudioSource>();
        music.SetLoop(true);
        musicSource = &music;
    }

    // 3. The random sets.
    bufferAmbiences = Numbered("uiAmbience", 6);
    duckHits = Numbered("duckHit", 4);
    bossSound = Numbered("bossSound", 5);

    // 4. The settings, as the settings view changes them.
    DataTrigger::RegisterValueChange("setting/isMusicOn", *this, [this](const DataValue& v) {
        const bool* on = v.As<bool>();
        if (!on) return;
        if (!*on) {
            MuteMusic();
            return;
        }
        // Set before the call, because PlayMusic starts nothing while the flag is false.
        isMusicOn = true;
        PlayMusic(lastMusicPlayed, 1);
    });
    DataTrigger::RegisterValueChange("setting/isSoundOn", *this, [this](const DataValue& v) {
        if (const bool* on = v.As<bool>()) isSoundOn = *on;
    });
}

void SFXManager::Setup() {
    DataAPIController& data = DataAPIController::ins();
    isMusicOn = data.IsMusicOn();
    isSoundOn = data.IsSoundOn();
}

const eng::AudioClip* SFXManager::GetAudioClipByName(std::string_view name) {
    auto it = dicAudioClip.find(name);
    if (it == dicAudioClip.end()) {
        eng::Log::Info("SFXManager: no sound " + std::string(name));
        return nullptr;
    }
    // A clip the engine does not find stays null here and is looked up again on the next request.
    if (!it->second) it->second = eng::Engine::Current().audioClips().Find(name);
    return it->second;
}

void SFXManager::PlaySound(std::string_view name, float volume) {
    if (!isSoundOn || soundPlayers.empty()) return;
    // The index is a public field, so a value out of range starts over at the first player.
    if (soundPlayerIndex < 0 || soundPlayerIndex >= static_cast<int>(soundPlayers.size())) soundPlayerIndex = 0;
    SFXItem* player = soundPlayers[static_cast<size_t>(soundPlayerIndex)].get();
    // Moves on before the null check, so an empty entry costs one sound and does not block the
    // ring. With 30 players, index 29 is followed by 0.
    soundPlayerIndex = (soundPlayerIndex + 1) % static_cast<int>(soundPlayers.size());
    if (!player) return;
    player->SetVolume(volume);
    player->Play(GetAudioClipByName(name));
}

void SFXManager::PlayMusic(std::string_view name, float volume) {
    // A fade-out still running would silence and stop the music asked for now.
    StopRoutine(fade_);
    eng::AudioSource* music = musicSource.get();
    if (!music) return;
    music->SetVolume(volume);
    if (!isMusicOn || (name == lastMusicPlayed && music->isPlaying())) return;
    lastMusicPlayed = std::string(name);
    music->clip = GetAudioClipByName(name);
    music->SetLoop(true);
    music->Play();
}

void SFXManager::StopMusic() {
    // Two fades at once would both take steps off the volume and end too soon.
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeOutMusic());
}

eng::Routine SFXManager::FadeOutMusic() {
    // The fade runs across many frames, so the source is tested again after each wait and once
    // more before the stop.
    while (musicSource && musicSource->volume() > 0) {
        musicSource->SetVolume(musicSource->volume() - kFadeStep);
        co_await eng::wait::Seconds{kFadeStepSeconds};
    }
    if (musicSource) musicSource->Stop();
}

void SFXManager::MuteMusic() {
    isMusicOn = false;
    if (musicSource) musicSource->Stop();
}

void SFXManager::UnMuteMusic() {
    isMusicOn = true;
    PlayMusic(lastMusicPlayed, 1);
}

void SFXManager::MuteSound() { isSoundOn = false; }
void SFXManager::UnMuteSound() { isSoundOn = true; }

void SFXManager::PlaySFXAudioSource(eng::AudioSource* source) {
    if (isSoundOn && source) source->Play();
}

const std::string& SFXManager::Pick(const std::vector<std::string>& names) {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string none;
    if (names.empty()) return none;
    return names[random_.NextBelow(static_cast<uint32_t>(names.size()))];
}

void SFXManager::PlayBufferAmbience() { PlaySound(Pick(bufferAmbiences), kCueVolume); }

void SFXManager::PlayDuckHit() {
    // With four clips in the set, each one is heard in about 0.6 / 4 = 15 percent of the calls.
    if (random_.Value01() < kDuckHitChance) PlaySound(Pick(duckHits), kCueVolume);
}

void SFXManager::PlayBossSound() { PlaySound(Pick(bossSound), kCueVolume); }

}  // namespace orbitwing
