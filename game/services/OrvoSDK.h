#pragma once
// The game's one door to outside services: every operation is logged ("OrvoSDK: " + its name) and
// forwarded to the implementation behind the facade. Without one the facade still answers, and at once:
// configuration reads give their defaults, adverts are not ready, a rewarded or app-open request is
// answered false straight away (so no screen waits for ever), everything else does nothing.
// One per process: the first becomes the instance and survives scene loads; a later one destroys its
// own object.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/services/IOrvoSDK.h"

namespace orbitwing {

class OrvoSDK : public eng::Behaviour {
public:
    std::string orvoTemplate;       // template path of the implementation; empty: none
    eng::Ref<IOrvoSDK> orvoObj;     // the implementation, none when there is no service
    double pauseTime = 0;           // real time since start when the app was last paused
    bool isResumeFromAds = false;   // an advert (or an advert click) sent the player out of the game

    // The facade of this process, or nullptr when none exists.
    static OrvoSDK* instance() { return instance_.get(); }
    // Puts an implementation behind the facade (none: answer without a service).
    void SetImplementation(IOrvoSDK* implementation) { orvoObj = implementation; }

    // Logs and runs the implementation's Init.
    void Init();
    void ReportScore(const std::string& leaderboardId, int64_t score);  // forwarded
    void ShowLeaderboard();                                             // forwarded
    void OnGameStart();                                                 // forwarded
    void OnGameOver(const std::string& overValue);                      // forwarded
    void OnGameResume();                                                // forwarded
    void OnGamePause();  // forwarded to the implementation's OnGameResume (there is no pause operation)
    // Tracking, forwarded argument for argument.
    void TrackLevelStart(int mode, int level, int difficulty, int totalGold);  // a battle starts
    // A battle lost or abandoned.
    void TrackLevelFailed(int mode, int level, int waveNumber, int difficulty, int deadPlaneId, int deadPlaneLevel);
    // A battle won.
    void TrackLevelCompleted(int mode, int level, int difficulty, int completedTime, int collectedGold, int deadCount,
                             int startPlaneId, int completePlaneId, int completePlaneLevel);
    // The ship destroyed, with what destroyed it.
    void TrackPlayerDead(int mode, int level, int waveNumber, int planeId, int planeLevel, int entityId,
                         int entityParam, int source);
    // An endless run ended.
    void TrackEndlessCompleted(int startPlaneId, int deadPlaneId, int completedTime, int collectedGold, int waveCount,
                               int waveDeadId, int deadCount);
    void TrackPlaneUpgrade(int planeId, int type, int level);             // power, limit or purchase of a ship
    void TrackRobotUpgrade(int robotId, int level);                       // a robot level bought
    void TrackBoxOpen(int boxId, int openType);                           // a box opened
    void TrackDailyMissionClaim(int dailyMissionId, int dailyCount);      // a daily mission claimed
    void TrackAchievementClaim(int achievementId, int achievementLevel);  // an achievement stage claimed
    // The remote value, defaultValue without a service.
    int GetConfigInt(const std::string& name, int defaultValue);
    void ShowFullScreen();           // an interstitial; nothing without a service
    void ShowBanner(bool visible);   // logs the flag
    // The callback runs at most once, when the service answers; without a service at once with false.
    void ShowVideoReward(std::function<void(bool)> callback);
    bool IsVideoRewardReady();       // false without a service
    bool IsAppOpenReady();           // logs the answer; false without a service
    // The callback runs at most once, when the service answers; without a service at once with false.
    void ShowAppOpen(std::function<void(bool)> callback);
    void Share();                    // forwarded
    void Rate();                     // the store page; "OrvoSDK: Rate Error" without a service
    void Like();                     // forwarded

    // Saved field: the implementation's template.
    void Reflect(eng::Reflector& r) override;
    // Becomes the instance (or destroys a duplicate), creates the implementation, then Init().
    void OnCreate() override;
    // Notes when the app went to the background.
    void OnAppPause(bool paused) override;
    // Back in the game after 10 s or more, not from an advert: an app-open advert, then the last music.
    void OnAppFocus(bool focused) override;

private:
    static inline eng::Ref<OrvoSDK> instance_;
};

}  // namespace orbitwing
