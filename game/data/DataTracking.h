#pragma once
// What the data operations report to analytics: a ship's power or limit raised or a ship bought, an
// achievement stage or a daily mission claimed. Analytics live in a later module (services), which
// joins its receivers here at start-up; a report with no receiver is dropped.
namespace orbitwing {

class DataTracking {
public:
    // The receivers; any may be left empty.
    struct Sink {
        void (*planeUpgrade)(int planeId, int type, int level) = nullptr;           // type 0 power, 1 limit, 2 bought
        void (*achievementClaim)(int achievementId, int achievementLevel) = nullptr;  // the stage before the claim
        void (*dailyMissionClaim)(int dailyMissionId, int dailyCount) = nullptr;      // the claims made today
    };

    // Replaces the receivers; returns true so it can initialise a static.
    static bool SetSink(const Sink& sink);

    static void PlaneUpgrade(int planeId, int type, int level);              // to Sink::planeUpgrade
    static void AchievementClaim(int achievementId, int achievementLevel);  // to Sink::achievementClaim
    static void DailyMissionClaim(int dailyMissionId, int dailyCount);      // to Sink::dailyMissionClaim
};

}  // namespace orbitwing
