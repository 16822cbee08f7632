#pragma once
// What an implementation behind the game's SDK facade provides: analytics tracking, remote
// configuration, adverts, store links. Operations in slot order; numbers are 32-bit unless marked.
// Modes, difficulties and sources travel as their numbers.
#include <cstdint>
#include <functional>
#include <string>

namespace orbitwing {

class IOrvoSDK {
public:
    virtual ~IOrvoSDK() = default;

    virtual void Init() = 0;                                                      // 0: once, at facade start-up
    virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;  // 1: a leaderboard score
    virtual void ShowLeaderboard() = 0;                                           // 2: the leaderboard
    virtual void OnGameStart() = 0;                                               // 3: a session starts
    virtual void OnGameOver(const std::string& overValue) = 0;                    // 4: a session ends
    virtual void OnGameResume() = 0;                                              // 5: a session resumes
    // 6: a battle starts.
    virtual void TrackLevelStart(int mode, int level, int difficulty, int totalGold) = 0;
    // 7: a battle is lost or abandoned.
    virtual void TrackLevelFailed(int mode, int level, int waveNumber, int difficulty, int deadPlaneId,
                                  int deadPlaneLevel) = 0;
    // 8: a battle is won.
    virtual void TrackLevelCompleted(int mode, int level, int difficulty, int completedTime, int collectedGold,
                                     int deadCount, int startPlaneId, int completePlaneId, int completePlaneLevel) = 0;
    // 9: the player's ship was destroyed, with what destroyed it.
    virtual void TrackPlayerDead(int mode, int level, int waveNumber, int planeId, int planeLevel, int entityId,
                                 int entityParam, int source) = 0;
    // 10: an endless run ended.
    virtual void TrackEndlessCompleted(int startPlaneId, int deadPlaneId, int completedTime, int collectedGold,
                                       int waveCount, int waveDeadId, int deadCount) = 0;
    // 11: a ship's power (type 0) or limit (1) went up, or it was bought (2).
    virtual void TrackPlaneUpgrade(int planeId, int type, int level) = 0;
    virtual void TrackRobotUpgrade(int robotId, int level) = 0;                      // 12: a robot level bought
    virtual void TrackBoxOpen(int boxId, int openType) = 0;                          // 13: a box opened
    virtual void TrackDailyMissionClaim(int dailyMissionId, int dailyCount) = 0;     // 14: a daily mission claimed
    virtual void TrackAchievementClaim(int achievementId, int achievementLevel) = 0;  // 15: an achievement stage claimed
    // 16: a remote configuration value, or defaultValue when none is known.
    virtual int GetConfigInt(const std::string& name, int defaultValue) = 0;
    virtual void ShowFullScreen() = 0;           // 17: an interstitial advert, when pacing allows
    virtual void ShowBanner(bool visible) = 0;   // 18: shows or hides the banner
    // 19: a rewarded video; the callback gets true when the reward was earned.
    virtual void ShowVideoReward(std::function<void(bool)> callback) = 0;
    virtual bool IsVideoRewardReady() = 0;       // 20: a rewarded video can be shown now
    virtual bool IsAppOpenReady() = 0;           // 21: an app-open advert can be shown now
    // 22: an app-open advert; the callback gets whether the opportunity was served.
    virtual void ShowAppOpen(std::function<void(bool)> callback) = 0;
    virtual void Share() = 0;                    // 23: the platform's share sheet
    virtual void Rate() = 0;                     // 24: the game's store page
    virtual void Like() = 0;                     // 25: the game's social page
};

}  // namespace orbitwing
