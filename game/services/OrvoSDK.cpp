/*
 * Gives the game one SDK object that hands each operation to an implementation built from a
 * template. OnCreate keeps the first instance, creates the implementation and initialises it. The
 * forwarding methods log their name and then call the implementation if there is one; without it
 * tracking does nothing, a configuration query returns its default and advert requests answer
 * false. Advert callbacks are wrapped so that repeated answers do no harm. The pause and focus
 * handlers work as a pair to offer an app-open advert when the player returns after a long enough
 * absence.
 */
#include "game/services/OrvoSDK.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/fx/SFXManager.h"
#include "game/services/AdsHelper.h"

namespace orbitwing {

ENG_COMPONENT(OrvoSDK);

namespace {

constexpr double kResumeAdvertAfterSeconds = 10;  // real time away before a return earns an app-open advert

void Say(const char* operation) { eng::Log::Info(std::string("OrvoSDK: ") + operation); }

// The music of the menu or battle comes back after an advert took over the screen.
void RestartLastMusic() {
    // With no sound manager alive nothing is played, and none is created for it.
    if (SFXManager* sfx = SFXManager::instanceOrNull()) sfx->PlayMusic(sfx->lastMusicPlayed, 1);
}

// A callback that runs at most once, however often the service answers.
std::function<void(bool)> Once(std::function<void(bool)> callback) {
    // The service may copy the std::function it receives. The shared pointer makes all copies use
    // one slot, so an answer through one copy uses up the others as well.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(callback));
    return [pending](bool result) {
        // Empty either because an answer has already come or because the caller passed no callback
        // at all.
        if (!*pending) return;
        // The slot is emptied before the callback runs, so a second answer arriving from inside
        // the callback finds nothing to run.
        std::function<void(bool)> run = std::move(*pending);
        *pending = nullptr;
        run(result);
    };
}

}  // namespace

void OrvoSDK::Reflect(eng::Reflector& r) { r("orvoTemplate", orvoTemplate); }

void OrvoSDK::OnCreate() {
    // A second instance, for example from a scene loaded again, removes its own node and returns
    // early. It never builds another implementation or runs Init again.
    if (OrvoSDK* first = instance_.get(); first && first != this) {
        eng::Destroy(node());
        return;
    }
    instance_ = this;
    // Only a root node is marked to survive scene loads; one with a parent is left as it is. The
    // implementation's node is treated the same way below.
    if (!node().parent()) eng::KeepAcrossLoads(node());
    if (!orvoTemplate.empty()) {
        if (eng::Node* made = eng::Instantiate(orvoTemplate)) {
            orvoObj = made->GetComponent<IOrvoSDK>();
            if (!made->parent()) eng::KeepAcrossLoads(*made);
            // A template without the component is logged but not fatal: orvoObj stays null and the
            // facade goes on with its fallback answers.
            if (!orvoObj) eng::Log::Error("OrvoSDK: the template " + orvoTemplate + " holds no implementation");
        }
    }
    // Must come after the implementation is looked up, or its own Init would be skipped.
    Init();
}

void OrvoSDK::Init() {
    Say("Init");
    if (IOrvoSDK* impl = orvoObj.get()) impl->Init();
}

void OrvoSDK::ReportScore(const std::string& leaderboardId, int64_t score) {
    Say("ReportScore");
    if (IOrvoSDK* impl = orvoObj.get()) impl->ReportScore(leaderboardId, score);
}

void OrvoSDK::ShowLeaderboard() {
    Say("ShowLeaderboard");
    if (IOrvoSDK* impl = orvoObj.get()) impl->ShowLeaderboard();
}

void OrvoSDK::OnGameStart() {
    Say("OnGameStart");
    if (IOrvoSDK* impl = orvoObj.get()) impl->OnGameStart();
}

void OrvoSDK::OnGameOver(const std::string& overValue) {
    Say("OnGameOver");
    if (IOrvoSDK* impl = orvoObj.get()) impl->OnGameOver(overValue);
}

void OrvoSDK::OnGameResume() {
    Say("OnGameResume");
    if (IOrvoSDK* impl = orvoObj.get()) impl->OnGameResume();
}

void OrvoSDK::OnGamePause() {
    Say("OnGamePause");
    if (IOrvoSDK* impl = orvoObj.get()) impl->OnGameResume();
}

void OrvoSDK::TrackLevelStart(int mode, int level, int difficulty, int totalGold) {
    Say("TrackLevelStart");
    if (IOrvoSDK* impl = orvoObj.get()) impl->TrackLevelStart(mode, level, difficulty, totalGold);
}

void OrvoSDK::TrackLevelFailed(int mode, int level, int waveNumber, int difficulty, int deadPlaneId,
                               int deadPlaneLevel) {
    Say("TrackLevelFailed");
    if (IOrvoSDK* impl = orvoObj.get())
        impl->TrackLevelFailed(mode, level, waveNumber, difficulty, deadPlaneId, deadPlaneLevel);
}

void OrvoSDK::TrackLevelCompleted(int mode, int level, int difficulty, int completedTime, int collectedGold,
                                  int deadCount, int startPlaneId, int completePlaneId, int completePlaneLevel) {
    Say("TrackLevelCompleted");
    if (IOrvoSDK* impl = orvoObj.get())
        impl->TrackLevelCompleted(mode, level, difficulty, completedTime, collectedGold, deadCount, startPlaneId,
                                  completePlaneId, completePlaneLevel);
}

void OrvoSDK::TrackPlayerDead(int mode, int level, int waveNumber, int planeId, int planeLevel, int entityId,
                              int entityParam, int source) {
    Say("TrackPlayerDead");
    if (IOrvoSDK* impl = orvoObj.get())
        impl->TrackPlayerDead(mode, level, waveNumber, planeId, planeLevel, entityId, entityParam, source);
}

void OrvoSDK::TrackEndlessCompleted(int startPlaneId, int deadPlaneId, int completedTime, int collectedGold,
                                    int waveCount, int waveDeadId, int deadCount) {
    Say("TrackEndlessCompleted");
    if (IOrvoSDK* impl = orvoObj.get())
        impl->TrackEndlessCompleted(startPlaneId, deadPlaneId, completedTime, collectedGold, waveCount, waveDeadId,
                                    deadCount);
}

void OrvoSDK::TrackPlaneUpgrade(int planeId, int type, int level) {
    Say("TrackPlaneUpgrade");
    if (IOrvoSDK* impl = orvoObj.get()) impl->TrackPlaneUpgrade(planeId, type, level);
}

void OrvoSDK::TrackRobotUpgrade(int robotId, int level) {
    Say("TrackRobotUpgrade");
    if (IOrvoSDK* impl = orvoObj.get()) impl->TrackRobotUpgrade(robotId, level);
}

void OrvoSDK::TrackBoxOpen(int boxId, int openType) {
    Say("TrackBoxOpen");
    if (IOrvoSDK* impl = orvoObj.get()) impl->TrackBoxOpen(boxId, openType);
}

void OrvoSDK::TrackDailyMissionClaim(int dailyMissionId, int dailyCount) {
    Say("TrackDailyMissionClaim");
    if (IOrvoSDK* impl = orvoObj.get()) impl->TrackDailyMissionClaim(dailyMissionId, dailyCount);
}

void OrvoSDK::TrackAchievementClaim(int achievementId, int achievementLevel) {
    Say("TrackAchievementClaim");
    if (IOrvoSDK* impl = orvoObj.get()) impl->TrackAchievementClaim(achievementId, achievementLevel);
}

// The caller's default decides when there is no implementation. OnAppFocus passes 1, so the resume
// advert counts as switched on until a configuration says otherwise.
int OrvoSDK::GetConfigInt(const std::string& name, int defaultValue) {
    Say("GetConfigInt");
    IOrvoSDK* impl = orvoObj.get();
    return impl ? impl->GetConfigInt(name, defaultValue) : defaultValue;
}

void OrvoSDK::ShowFullScreen() {
    Say("ShowFullScreen");
    if (IOrvoSDK* impl = orvoObj.get()) impl->ShowFullScreen();
}

void OrvoSDK::ShowBanner(bool visible) {
    eng::Log::Info(std::string("OrvoSDK: ShowBanner = ") + (visible ? "true" : "false"));
    if (IOrvoSDK* impl = orvoObj.get()) impl->ShowBanner(visible);
}

void OrvoSDK::ShowVideoReward(std::function<void(bool)> callback) {
    Say("ShowVideoReward");
    // Wrapped before the branch, so the implementation's answer and the immediate false below
    // follow the same rule: at most one run, and an empty callback is accepted.
    std::function<void(bool)> answer = Once(std::move(callback));
    if (IOrvoSDK* impl = orvoObj.get()) impl->ShowVideoReward(answer);
    else answer(false);
}

// False without an implementation, so AdsHelper::OnAdsResult takes its fail path before it ever
// asks for a video.
bool OrvoSDK::IsVideoRewardReady() {
    Say("IsVideoRewardReady");
    IOrvoSDK* impl = orvoObj.get();
    return impl && impl->IsVideoRewardReady();
}

bool OrvoSDK::IsAppOpenReady() {
    IOrvoSDK* impl = orvoObj.get();
    bool ready = impl && impl->IsAppOpenReady();
    // Logged after the query, unlike in most operations here, because the line includes the
    // answer.
    eng::Log::Info(std::string("OrvoSDK: IsAppOpenReady ") + (ready ? "true" : "false"));
    return ready;
}

void OrvoSDK::ShowAppOpen(std::function<void(bool)> callback) {
    Say("ShowAppOpen");
    std::function<void(bool)> answer = Once(std::move(callback));
    if (IOrvoSDK* impl = orvoObj.get()) impl->ShowAppOpen(answer);
    else answer(false);
}

void OrvoSDK::Share() {
    Say("Share");
    if (IOrvoSDK* impl = orvoObj.get()) impl->Share();
}

void OrvoSDK::Rate() {
    Say("Rate");
    if (IOrvoSDK* impl = orvoObj.get()) impl->Rate();
    else Say("Rate Error");
}

void OrvoSDK::Like() {
    Say("Like");
    if (IOrvoSDK* impl = orvoObj.get()) impl->Like();
}

void OrvoSDK::OnAppPause(bool paused) {
    // Only going into pause records the time; the return leaves it untouched for OnAppFocus to
    // measure from.
    if (paused) pauseTime = eng::Time::realtimeSinceStartup();
}

// Tests run in a fixed order, and the first that fails ends the matter: return from an advert,
// remote switch, time away, no-adverts privilege.
void OrvoSDK::OnAppFocus(bool focused) {
    if (!focused) return;
    // The flag covers a single return. It is cleared here before anything else is tested, so the
    // next return is judged by the normal rules.
    if (isResumeFromAds) {
        isResumeFromAds = false;
        return;
    }
    // Asked again on each return, so a changed remote value takes effect without a restart. Any
    // value other than 1 turns the advert off.
    if (GetConfigInt("showAppOpenResume", 1) != 1) return;
    // Paused at 100 s and back at 108 s gives 8, below 10, so no advert; back at 112 s gives 12
    // and the checks go on. Exactly 10 also passes.
    if (eng::Time::realtimeSinceStartup() - pauseTime < kResumeAdvertAfterSeconds) return;
    // Tested here because the request below goes straight to this class's ShowAppOpen, which does
    // not look at the privilege.
    if (AdsHelper::IsRemoveAds) return;
    // The result is ignored: the music restarts whether or not an advert was served, even when a
    // missing implementation answers false at once.
    ShowAppOpen([](bool) { RestartLastMusic(); });
}

}  // namespace orbitwing
