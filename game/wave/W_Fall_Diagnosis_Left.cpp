/*
 * Drops enemies at random heights on a vertical line beyond one side of the view, the side and
 * direction being left for a derived wave to change.
 */
#include "game/wave/W_Fall_Diagnosis_Left.h"

#include "game/core/GameConstant.h"
#include "game/core/GameUltis.h"
#include "game/core/QCameraExt.h"
#include "game/core/QCoreExt.h"

namespace orbitwing {

namespace {

const bool kFallDiagnosisLeftJoined = GameUltis::RegisterWaveKind<W_Fall_Diagnosis_Left>(WaveType::FALL_DIAGNOSIS_LEFT);

constexpr float kLeftTurnDegrees = 45;

}  // namespace

W_Fall_Diagnosis_Left::W_Fall_Diagnosis_Left() : moveDir(QCoreExt::Rotate({0, -1}, kLeftTurnDegrees)) {}

float W_Fall_Diagnosis_Left::EntryX(const QCameraExt& view) const { return view.Left() - view.Width() / 4; }

void W_Fall_Diagnosis_Left::ExtraSetup(const Wave_Data& /*waveData*/, eng::Node* /*waveParent*/) {
    (void)kFallDiagnosisLeftJoined;
    const QCameraExt& view = QCameraExt::ins();
    // EntryX is virtual, so a mirrored wave reuses this set-up with its own side.
    const float x = EntryX(view);
    const float centreY = (view.Up() + view.Down()) / 2;
    startPos = {x, view.Up() + view.Height() / 4};
    // With the view's top at 5 and bottom at -5, the entries run from y 7.5 down to -2.
    endPos = {x, centreY - 0.2f * view.Height()};
}

void W_Fall_Diagnosis_Left::SpawnEnemy() {
    const float x = GameConstant::rnd.Range(startPos.x, endPos.x);
    const float y = GameConstant::rnd.Range(startPos.y, endPos.y);
    DropEnemy({x, y, 0}, {moveDir, 0});
}

}  // namespace orbitwing
