#include "game/data/DataTracking.h"

namespace orbitwing {

namespace {
// Constant-initialised, so a static initialiser of any module may join before or after it is read.
DataTracking::Sink sink_;
}  // namespace

bool DataTracking::SetSink(const Sink& sink) {
    sink_ = sink;
    return true;
}

void DataTracking::PlaneUpgrade(int planeId, int type, int level) {
    if (sink_.planeUpgrade) sink_.planeUpgrade(planeId, type, level);
}

void DataTracking::AchievementClaim(int achievementId, int achievementLevel) {
    if (sink_.achievementClaim) sink_.achievementClaim(achievementId, achievementLevel);
}

void DataTracking::DailyMissionClaim(int dailyMissionId, int dailyCount) {
    if (sink_.dailyMissionClaim) sink_.dailyMissionClaim(dailyMissionId, dailyCount);
}

}  // namespace orbitwing
