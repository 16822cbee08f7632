/*
 * Stands between the game and the OrvoSDK facade for adverts and analytics. Each entry point logs
 * its request when isDebug is set, then forwards it if a facade instance exists; otherwise an
 * advert callback is answered on the spot and a tracking event is dropped. Modes and difficulties
 * are written as names in the log but reach the facade as their enum numbers. The state is static:
 * two flags and the reward hook, shared by all callers.
 */
#include "game/services/AdsHelper.h"

#include <string>

#include "engine/app/StaticResets.h"
#include "engine/base/Log.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTracking.h"
#include "game/services/OrvoSDK.h"

namespace orbitwing {

namespace {

// The constant exists only for its initialiser, which registers the reset during static
// initialisation. The values repeat the defaults declared in the header, so a default changed
// there must be changed here too. Clearing onRewardEarned also lets go of whatever its handler
// captured.
const bool kReset = eng::StaticResets::Add([] {
    AdsHelper::IsRemoveAds = false;
    AdsHelper::isDebug = false;
    AdsHelper::onRewardEarned = nullptr;
});

// The data operations' reports reach analytics through here.
const bool kTracksData = DataTracking::SetSink({.planeUpgrade = &AdsHelper::PlaneUpgrade,
                                                .achievementClaim = &AdsHelper::AchievementClaim,
                                                .dailyMissionClaim = &AdsHelper::DailyMissionClaim});

// A number outside the four modes, for example from a cast, gives "?" instead of a null pointer,
// which could not be turned into the std::string that Debug takes.
const char* ModeName(Level_Mode mode) {
    switch (mode) {
        case Level_Mode::NORMAL: return "NORMAL";
        case Level_Mode::ENDLESS: return "ENDLESS";
        case Level_Mode::BOSS: return "BOSS";
        case Level_Mode::TUTORIAL: return "TUTORIAL";
    }
    return "?";
}

const char* DifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::NORMAL: return "NORMAL";
        case GameDifficulty::HARD: return "HARD";
        case GameDifficulty::NIGHTMARE: return "NIGHTMARE";
    }
    return "?";
}

// The debug warning of an entry point: label and value pairs.
void Debug(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    // Callers build their pairs before this test, so the strings are made even when logging is
    // off. Labels bring their own spacing: "Mode: " with "BOSS" and " Level: " with "3" join to
    // "Mode: BOSS Level: 3".
    if (!AdsHelper::isDebug) return;
    std::string line;
    for (const auto& [label, value] : pairs) line += label + value;
    eng::Log::Warning(line);
}

std::string N(int v) { return std::to_string(v); }

}  // namespace

// True also implies that the facade instance exists, which OnAdsResult relies on when it calls
// instance() without a null test.
bool AdsHelper::IsAdsReady() {
    OrvoSDK* sdk = OrvoSDK::instance();
    return sdk && sdk->IsVideoRewardReady();
}

// Exactly one side is answered: an earned reward runs onRewardEarned and then the success
// callback, anything else runs the fail callback. The callbacks are moved into the lambda because
// the answer can come long after this call has returned.
void AdsHelper::OnAdsResult(std::function<void()> successCallBack, std::function<void()> failCallBack) {
    if (!IsAdsReady()) {
        if (failCallBack) failCallBack();
        return;
    }
    // The facade runs this at most once.
    OrvoSDK::instance()->ShowVideoReward([success = std::move(successCallBack), fail = std::move(failCallBack)](bool earned) {
        if (earned) {
            // The hook is read when the video answers, not when it was requested, so a handler set
            // while the video plays is the one that runs.
            if (onRewardEarned) onRewardEarned();
            if (success) success();
        } else if (fail) {
            fail();
        }
    });
}

void AdsHelper::ShowFullscreen(const std::function<void()>& action) {
    if (isDebug) eng::Log::Info("FULLSCREEN");
    if (!IsRemoveAds)
        if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->ShowFullScreen();
    // The action does not wait for the advert and is not told whether one was shown, so it must
    // not depend on the advert having closed.
    if (action) action();
}

void AdsHelper::ShowAppOpen(std::function<void(bool)> callback) {
    if (isDebug) eng::Log::Info("AppOpen");
    // The callback is moved only when a facade exists, so the other branch still holds it and can
    // answer false.
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->ShowAppOpen(std::move(callback));
    else if (callback) callback(false);
}

void AdsHelper::Rate() {
    if (isDebug) eng::Log::Info("RATE");
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->Rate();
}

// The gold is read once, so the log and the tracked event carry the same amount. It is read even
// when nothing will be logged or tracked, so the player data must be available by then.
void AdsHelper::LevelStart(Level_Mode mode, int level, GameDifficulty difficulty) {
    int gold = DataAPIController::ins().GetGold();
    Debug({{"Mode: ", ModeName(mode)}, {" Level: ", N(level)}, {" Difficulty: ", DifficultyName(difficulty)},
           {" TotalGold: ", N(gold)}});
    if (OrvoSDK* sdk = OrvoSDK::instance())
        sdk->TrackLevelStart(static_cast<int>(mode), level, static_cast<int>(difficulty), gold);
}

// The wave number comes before the difficulty here, while LevelCompleted has the difficulty
// straight after the level. Once cast, both are plain ints, so the compiler would not notice a
// swap in the facade call.
void AdsHelper::LevelFail(Level_Mode mode, int level, int waveNumber, GameDifficulty difficulty, int deadPlaneId,
                          int deadPlaneLevel) {
    Debug({{"Mode: ", ModeName(mode)}, {" Level: ", N(level)}, {" WaveNumber: ", N(waveNumber)},
           {" Difficulty: ", DifficultyName(difficulty)}, {" DeadPlaneId: ", N(deadPlaneId)},
           {" DeadPlaneLevel: ", N(deadPlaneLevel)}});
    if (OrvoSDK* sdk = OrvoSDK::instance())
        sdk->TrackLevelFailed(static_cast<int>(mode), level, waveNumber, static_cast<int>(difficulty), deadPlaneId,
                              deadPlaneLevel);
}

// Takes the plane at the start and the plane at completion separately, since the two may differ;
// the level belongs to the completing plane. Six ints in a row follow the difficulty, so callers
// must keep to the order.
void AdsHelper::LevelCompleted(Level_Mode mode, int level, GameDifficulty difficulty, int completedTime,
                               int collectedGold, int deadCount, int startPlaneId, int completePlaneId,
                               int completePlaneLevel) {
    Debug({{"Mode: ", ModeName(mode)}, {" Level: ", N(level)}, {" Difficulty: ", DifficultyName(difficulty)},
           {" CompletedTime: ", N(completedTime)}, {" CollectedGold: ", N(collectedGold)},
           {" DeadCount: ", N(deadCount)}, {" StartPlaneId: ", N(startPlaneId)},
           {" CompletePlaneId: ", N(completePlaneId)}, {" CompletePlaneLevel: ", N(completePlaneLevel)}});
    if (OrvoSDK* sdk = OrvoSDK::instance())
        sdk->TrackLevelCompleted(static_cast<int>(mode), level, static_cast<int>(difficulty), completedTime,
                                 collectedGold, deadCount, startPlaneId, completePlaneId, completePlaneLevel);
}

void AdsHelper::PlayerDead(Level_Mode mode, int level, int waveNumber, int planeId, int planeLevel, int entityId,
                           int entityParam, int source) {
    Debug({{"Mode: ", ModeName(mode)}, {" Level: ", N(level)}, {" WaveNumber: ", N(waveNumber)},
           {" PlaneId: ", N(planeId)}, {" PlaneLevel: ", N(planeLevel)}, {" EntityId: ", N(entityId)},
           {" EntityParam: ", N(entityParam)}, {" Source: ", N(source)}});
    if (OrvoSDK* sdk = OrvoSDK::instance())
        sdk->TrackPlayerDead(static_cast<int>(mode), level, waveNumber, planeId, planeLevel, entityId, entityParam,
                             source);
}

// Has no mode or level argument, because the facade has a separate operation for endless runs.
void AdsHelper::EndlessCompleted(int startPlaneId, int deadPlaneId, int completedTime, int collectedGold,
                                 int waveCount, int waveDeadId, int deadCount) {
    Debug({{"StartPlaneId: ", N(startPlaneId)}, {" DeadPlaneId: ", N(deadPlaneId)},
           {" CompletedTime: ", N(completedTime)}, {" CollectedGold: ", N(collectedGold)},
           {" WaveCount: ", N(waveCount)}, {" WaveDeadId: ", N(waveDeadId)}, {" DeadCount: ", N(deadCount)}});
    if (OrvoSDK* sdk = OrvoSDK::instance())
        sdk->TrackEndlessCompleted(startPlaneId, deadPlaneId, completedTime, collectedGold, waveCount, waveDeadId,
                                   deadCount);
}

// Handed to DataTracking as a plain function pointer at the top of the file, as are
// DailyMissionClaim and AchievementClaim, so a changed signature must still fit the sink's field.
void AdsHelper::PlaneUpgrade(int planeId, int type, int level) {
    Debug({{"PlaneId: ", N(planeId)}, {" Type: ", N(type)}, {" Level: ", N(level)}});
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->TrackPlaneUpgrade(planeId, type, level);
}

// Not part of the DataTracking sink, and neither is BoxOpen, so these two events are sent only
// where they are called directly.
void AdsHelper::RobotUpgrade(int robotId, int level) {
    Debug({{"RobotId: ", N(robotId)}, {" Level: ", N(level)}});
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->TrackRobotUpgrade(robotId, level);
}

void AdsHelper::BoxOpen(int boxId, int openType) {
    Debug({{"BoxId: ", N(boxId)}, {" OpenType: ", N(openType)}});
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->TrackBoxOpen(boxId, openType);
}

void AdsHelper::DailyMissionClaim(int dailyMissionId, int dailyCount) {
    Debug({{"DailyMissionId: ", N(dailyMissionId)}, {" DailyCount: ", N(dailyCount)}});
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->TrackDailyMissionClaim(dailyMissionId, dailyCount);
}

void AdsHelper::AchievementClaim(int achievementId, int achievementLevel) {
    Debug({{"AchievementId: ", N(achievementId)}, {" AchievementLevel: ", N(achievementLevel)}});
    if (OrvoSDK* sdk = OrvoSDK::instance()) sdk->TrackAchievementClaim(achievementId, achievementLevel);
}

}  // namespace orbitwing
