/*
 * Each shot uses the current direction and then works out the next one, so OnEntry must set the
 * first direction, along startAngle. The running count drives both the swing and the end of the
 * attack.
 */
#include "game/boss/Boss_10_Skill_2.h"

#include <cmath>

#include "game/boss/Boss_10.h"
#include "game/core/QCoreExt.h"

namespace orbitwing {

void Boss_10_Skill_2::OnEntry() {
    angleOffsetCount = 0;
    curAngle = startAngle;
    dir = QCoreExt::Rotate(kRight, curAngle);
}

void Boss_10_Skill_2::Fire() {
    Shot(dir, sys->MuzzlePosition(), sys->records.param1);
    angleOffsetCount += angleOffsetIncrease;
    // A ping-pong of length 1: 0 -> 1 -> 0 as the count runs over 2.
    const float t = 1 - std::fabs(std::fmod(angleOffsetCount, 2.0f) - 1);
    // A count of 0.25 gives t = 0.25 and -30 - 120 * 0.25 = -60 degrees; a count of 1.25 gives t =
    // 0.75 and -120 on the way back.
    curAngle = startAngle + (endAngle - startAngle) * t;
    dir = QCoreExt::Rotate(kRight, curAngle);
}

void Boss_10_Skill_2::ReflectMore(eng::Reflector& r) {
    r("startAngle", startAngle);
    r("endAngle", endAngle);
    r("angleOffsetIncrease", angleOffsetIncrease);
    r("angleOffsetEnd", angleOffsetEnd);
}

}  // namespace orbitwing
