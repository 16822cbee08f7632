#pragma once
// The advert gate and analytics entry points the screens and the level flow call. It applies the
// remove-adverts privilege and hands everything to the SDK facade; with no facade, or no service behind
// it, every request is answered at once (a rewarded request fails, an app-open request answers false)
// and tracking is dropped. Each callback handed in runs at most once.
#include <functional>

#include "game/core/GameDifficulty.h"
#include "game/core/Level_Mode.h"

namespace orbitwing {

class AdsHelper {
public:
    static inline bool IsRemoveAds = false;  // the player owns the no-adverts privilege (mirrors "isRemoveAds")
    static inline bool isDebug = false;      // log each request and its arguments first
    // Runs when a rewarded video is watched to the end, before the success callback (missions count it).
    static inline std::function<void()> onRewardEarned;

    // Whether a rewarded video is ready (screens show their watch-an-advert buttons by it).
    static bool IsAdsReady();
    // Shows a rewarded video when one is ready: successCallBack when the reward was earned, failCallBack
    // otherwise, and at once when none is ready. Either may be empty.
    static void OnAdsResult(std::function<void()> successCallBack, std::function<void()> failCallBack);
    // Asks for an interstitial unless adverts are removed, then runs `action` at once either way.
    static void ShowFullscreen(const std::function<void()>& action);
    // An app-open advert; the callback runs once with the answer.
    static void ShowAppOpen(std::function<void(bool)> callback);
    // Opens the game's store page.
    static void Rate();

    // Tracking: forwarded to the facade's operation of the same meaning.
    static void LevelStart(Level_Mode mode, int level, GameDifficulty difficulty);  // with the player's gold
    // A battle lost or abandoned.
    static void LevelFail(Level_Mode mode, int level, int waveNumber, GameDifficulty difficulty, int deadPlaneId,
                          int deadPlaneLevel);
    // A battle won.
    static void LevelCompleted(Level_Mode mode, int level, GameDifficulty difficulty, int completedTime,
                               int collectedGold, int deadCount, int startPlaneId, int completePlaneId,
                               int completePlaneLevel);
    // What destroyed the ship: the damage record's entity id, parameter and source number.
    static void PlayerDead(Level_Mode mode, int level, int waveNumber, int planeId, int planeLevel, int entityId,
                           int entityParam, int source);
    // An endless run ended.
    static void EndlessCompleted(int startPlaneId, int deadPlaneId, int completedTime, int collectedGold,
                                 int waveCount, int waveDeadId, int deadCount);
    static void PlaneUpgrade(int planeId, int type, int level);  // type 0 power, 1 limit, 2 bought
    static void RobotUpgrade(int robotId, int level);                    // a robot level bought
    static void BoxOpen(int boxId, int openType);                        // a box opened
    static void DailyMissionClaim(int dailyMissionId, int dailyCount);   // with the claims made today
    static void AchievementClaim(int achievementId, int achievementLevel);  // with the stage before the claim
};

}  // namespace orbitwing
