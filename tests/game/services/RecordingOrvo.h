/*
 * Stands in for the advert and tracking service by turning calls into text and holding back advert
 * answers. Operations go through Note, which appends to one shared list, and Calls filters that
 * list by prefix. Configuration and readiness queries leave no trace there and are answered from
 * public fields that a test sets beforehand. An advert request only stores its callback, so the
 * caller stays waiting until the test invokes the pending function itself.
 */
#pragma once
// A service behind the SDK facade for tests: records every call as text ("TrackPlaneUpgrade(2,0,3)"),
// answers readiness and configuration as told, and keeps advert callbacks so a test can answer them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/services/IOrvoSDK.h"

namespace orbitwing::test {

// Being a Behaviour, it is created on a node and lives as long as that node. The facade reaches it
// through the IOrvoSDK side.
class RecordingOrvo : public eng::Behaviour, public IOrvoSDK {
public:
    // Kept in call order and never cleared here, so counts add up over the whole test.
    std::vector<std::string> calls;
    std::map<std::string, int> config;         // remote values; absent names give the default
    bool videoReady = false;
    bool appOpenReady = false;
    // Empty until the first request. A newer request replaces it, and answering does not clear it,
    // so a test can answer twice or must empty it itself.
    std::function<void(bool)> pendingVideo;    // the last rewarded request's callback
    std::function<void(bool)> pendingAppOpen;  // the last app-open request's callback

    // Recorded calls that start with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const {
        // Matching is by the start of the text only: "Track" collects all tracking calls, and an
        // empty prefix returns the full list. The result is a copy and does not follow later
        // calls.
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    void Init() override { Note("Init", {}); }
    // The text argument is left out and the score is narrowed to int, so a score beyond the int
    // range is not recorded faithfully.
    void ReportScore(const std::string&, int64_t score) override { Note("ReportScore", {static_cast<int>(score)}); }
    void ShowLeaderboard() override { Note("ShowLeaderboard", {}); }
    void OnGameStart() override { Note("OnGameStart", {}); }
    void OnGameOver(const std::string&) override { Note("OnGameOver", {}); }
    void OnGameResume() override { Note("OnGameResume", {}); }
    void TrackLevelStart(int a, int b, int c, int d) override { Note("TrackLevelStart", {a, b, c, d}); }
    void TrackLevelFailed(int a, int b, int c, int d, int e, int f) override { Note("TrackLevelFailed", {a, b, c, d, e, f}); }
    void TrackLevelCompleted(int a, int b, int c, int d, int e, int f, int g, int h, int i) override {
        Note("TrackLevelCompleted", {a, b, c, d, e, f, g, h, i});
    }
    void TrackPlayerDead(int a, int b, int c, int d, int e, int f, int g, int h) override {
        Note("TrackPlayerDead", {a, b, c, d, e, f, g, h});
    }
    void TrackEndlessCompleted(int a, int b, int c, int d, int e, int f, int g) override {
        Note("TrackEndlessCompleted", {a, b, c, d, e, f, g});
    }
    void TrackPlaneUpgrade(int a, int b, int c) override { Note("TrackPlaneUpgrade", {a, b, c}); }
    void TrackRobotUpgrade(int a, int b) override { Note("TrackRobotUpgrade", {a, b}); }
    void TrackBoxOpen(int a, int b) override { Note("TrackBoxOpen", {a, b}); }
    void TrackDailyMissionClaim(int a, int b) override { Note("TrackDailyMissionClaim", {a, b}); }
    void TrackAchievementClaim(int a, int b) override { Note("TrackAchievementClaim", {a, b}); }
    int GetConfigInt(const std::string& name, int defaultValue) override {
        // Uses find because operator[] would insert a zero for an absent name, and later queries
        // would then get 0 in place of their default.
        auto it = config.find(name);
        return it == config.end() ? defaultValue : it->second;
    }
    void ShowFullScreen() override { Note("ShowFullScreen", {}); }
    void ShowBanner(bool visible) override { Note("ShowBanner", {visible ? 1 : 0}); }
    void ShowVideoReward(std::function<void(bool)> callback) override {
        Note("ShowVideoReward", {});
        pendingVideo = std::move(callback);
    }
    bool IsVideoRewardReady() override { return videoReady; }
    bool IsAppOpenReady() override { return appOpenReady; }
    void ShowAppOpen(std::function<void(bool)> callback) override {
        Note("ShowAppOpen", {});
        pendingAppOpen = std::move(callback);
    }
    void Share() override { Note("Share", {}); }
    void Rate() override { Note("Rate", {}); }
    void Like() override { Note("Like", {}); }

private:
    // Builds the exact text that tests compare with: the name, then the arguments joined by commas
    // without spaces. "TrackBoxOpen" with {3, 1} gives "TrackBoxOpen(3,1)", and an empty list
    // gives "Init()". A change to this format breaks every expected list.
    void Note(const char* name, std::initializer_list<int> args) {
        std::string text = std::string(name) + "(";
        bool first = true;
        for (int a : args) {
            text += (first ? "" : ",") + std::to_string(a);
            first = false;
        }
        calls.push_back(text + ")");
    }
};

}  // namespace orbitwing::test
