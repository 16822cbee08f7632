/*
 * Takes one diver through four timed stages outside its formation. OnEnter records the slot, the
 * line-up point and the side to wait on; OnUpdate then advances the stage with the helpers of
 * Enemy_Controled_Sortie. LerpTo reports when a leg is done, and NextStage restarts the clock from
 * the diver's current position.
 */
#include "game/wave/Enemy_Controled_Attack_3.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/enemy/NormalEnemyBase.h"
#include "game/wave/FormationField.h"

namespace orbitwing {

namespace {
constexpr float kRetreatSide = 0.7f;  // of the view's width from the centre line: just off the screen
}  // namespace

void Enemy_Controled_Attack_3::OnEnter(const std::any& data) {
    // any_cast needs the exact pointer-to-const type; for anything else it returns null here
    // instead of throwing.
    const auto* const* record = std::any_cast<const Enemy_Controled_Attack3_Param*>(&data);
    if (record == nullptr || *record == nullptr) {
        eng::Log::Error(sys->node().name() + " was sent on a dive without its line-up point; it idles instead");
        sys->ToIdle();
        return;
    }
    eng::Transform& t = sys->transform();
    if (!isSetup) {
        // The local position is the slot only while the wave is still the parent, so it is read
        // before Detach. Later dives reuse it.
        originPos = t.localPosition();
        isSetup = true;
    }
    param = **record;
    formation = param.parent;
    Detach();
    BeginLeg();
    stage = Enemy_Controled_Attack3_Stage::START;
    const float side = originPos.x < 0 ? -kRetreatSide : kRetreatSide;
    // With a width of 10, a slot at x = -2 waits at x = -7, beyond the edge at -5. A slot at x = 0
    // counts as the right side.
    retreatPos = {side * FormationField::Width(), WavePosition().y, 0};
}

void Enemy_Controled_Attack_3::OnUpdate() {
    timeCount += eng::Time::deltaTime();
    switch (stage) {
        case Enemy_Controled_Attack3_Stage::START:
            if (LerpTo(param.startPos, moveToStartTime)) NextStage(Enemy_Controled_Attack3_Stage::ATTACK);
            break;
        case Enemy_Controled_Attack3_Stage::ATTACK: {
            const eng::Vec3 bottom = param.startPos + eng::Vec3{0, -FormationField::Height(), 0};
            if (LerpTo(bottom, attackTime)) NextStage(Enemy_Controled_Attack3_Stage::RETREAT);
            break;
        }
        case Enemy_Controled_Attack3_Stage::RETREAT:
            // There is no flight in this stage: the diver jumps to retreatPos, and the way back
            // starts from there.
            sys->transform().SetPosition(retreatPos);
            if (timeCount >= retreatTime) NextStage(Enemy_Controled_Attack3_Stage::TOORIGIN);
            break;
        case Enemy_Controled_Attack3_Stage::TOORIGIN:
            // The target is worked out each frame, so the diver still meets its slot if the wave
            // moves.
            if (LerpTo(WavePosition() + originPos, originTime)) ReturnToSlot();
            break;
    }
}

}  // namespace orbitwing
