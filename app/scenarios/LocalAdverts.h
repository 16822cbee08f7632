#pragma once
// A stand-in advert and analytics service for runs of the menus: a rewarded video is ready or not as
// told, and a shown video answers one frame later, earned or not as told. Everything else is ignored.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "game/services/IOrvoSDK.h"

namespace orbitwing {

class LocalAdverts : public eng::Behaviour, public IOrvoSDK {
public:
    bool ready = true;   // a rewarded video can be shown
    bool earn = true;    // a shown video ends with its reward
    int videosShown = 0; // rewarded videos asked for
    int rateAsked = 0;   // store reviews asked for
    int appOpenAsked = 0; // app-open adverts asked for (each answered at once: none shown)

    void OnUpdate() override {
        if (!pending_) return;
        auto answer = std::move(pending_);
        pending_ = {};
        answer(earn);
    }

    void Init() override {}
    void ReportScore(const std::string&, int64_t) override {}
    void ShowLeaderboard() override {}
    void OnGameStart() override {}
    void OnGameOver(const std::string&) override {}
    void OnGameResume() override {}
    void TrackLevelStart(int, int, int, int) override {}
    void TrackLevelFailed(int, int, int, int, int, int) override {}
    void TrackLevelCompleted(int, int, int, int, int, int, int, int, int) override {}
    void TrackPlayerDead(int, int, int, int, int, int, int, int) override {}
    void TrackEndlessCompleted(int, int, int, int, int, int, int) override {}
    void TrackPlaneUpgrade(int, int, int) override {}
    void TrackRobotUpgrade(int, int) override {}
    void TrackBoxOpen(int, int) override {}
    void TrackDailyMissionClaim(int, int) override {}
    void TrackAchievementClaim(int, int) override {}
    int GetConfigInt(const std::string&, int defaultValue) override { return defaultValue; }
    void ShowFullScreen() override {}
    void ShowBanner(bool) override {}
    void ShowVideoReward(std::function<void(bool)> callback) override {
        ++videosShown;
        pending_ = std::move(callback);
    }
    bool IsVideoRewardReady() override { return ready; }
    bool IsAppOpenReady() override { return false; }
    void ShowAppOpen(std::function<void(bool)> callback) override {
        ++appOpenAsked;
        if (callback) callback(false);
    }
    void Share() override {}
    void Rate() override { ++rateAsked; }
    void Like() override {}

private:
    std::function<void(bool)> pending_;  // the video being watched
};

}  // namespace orbitwing
