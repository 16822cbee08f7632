/*
 * Mirrors the left-hand diagonal wave by replacing only its direction and its entry side; set-up
 * and drops are inherited.
 */
#include "game/wave/W_Fall_Diagnosis_Right.h"

#include "game/core/GameUltis.h"
#include "game/core/QCameraExt.h"
#include "game/core/QCoreExt.h"

namespace orbitwing {

namespace {

const bool kFallDiagnosisRightJoined =
    GameUltis::RegisterWaveKind<W_Fall_Diagnosis_Right>(WaveType::FALL_DIAGNOSIS_RIGHT);

constexpr float kRightTurnDegrees = -45;

}  // namespace

W_Fall_Diagnosis_Right::W_Fall_Diagnosis_Right() {
    (void)kFallDiagnosisRightJoined;
    // The base constructor has already stored the left-hand direction, which this overwrites.
    moveDir = QCoreExt::Rotate({0, -1}, kRightTurnDegrees);
}

float W_Fall_Diagnosis_Right::EntryX(const QCameraExt& view) const { return view.Right() + view.Width() / 4; }

}  // namespace orbitwing
