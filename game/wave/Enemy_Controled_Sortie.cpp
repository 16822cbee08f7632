/*
 * Shared flight of enemies that leave their wave and come back. A derived state sets originPos and
 * formation, calls BeginLeg before each leg and adds the frame time to timeCount itself, since
 * LerpTo only reads it. outOfFormation is true between Detach and Rejoin, which lets OnExit put
 * back an enemy whose sortie was cut short.
 */
#include "game/wave/Enemy_Controled_Sortie.h"

#include <algorithm>

#include "engine/object/Node.h"
#include "game/enemy/NormalEnemyBase.h"

namespace orbitwing {

void Enemy_Controled_Sortie::OnExit() {
    // A dead enemy stays where it fell; its wave tears it down.
    if (outOfFormation && !sys->isDeath) Rejoin();
}

bool Enemy_Controled_Sortie::LerpTo(eng::Vec3 to, float duration) {
    // 0.5 s of a 2 s leg gives 0.25; a late frame is held at 1 so it cannot overshoot, and a
    // duration of 0 arrives at once.
    const float fraction = duration > 0 ? std::clamp(timeCount / duration, 0.0f, 1.0f) : 1.0f;
    sys->transform().SetPosition(startPos + (to - startPos) * fraction);
    return fraction >= 1;
}

void Enemy_Controled_Sortie::BeginLeg() {
    startPos = sys->transform().position();
    timeCount = 0;
}

void Enemy_Controled_Sortie::ReturnToSlot() {
    // Comes before ToIdle so that outOfFormation is already false if the change of state runs
    // OnExit.
    Rejoin();
    sys->ToIdle();
}

eng::Vec3 Enemy_Controled_Sortie::WavePosition() const {
    const eng::Node* wave = formation.get();
    // Without a wave, slots are measured from the world origin.
    return wave ? wave->transform().position() : eng::Vec3{};
}

void Enemy_Controled_Sortie::Detach() {
    sys->transform().SetParent(nullptr, true);
    outOfFormation = true;
}

void Enemy_Controled_Sortie::Rejoin() {
    // Cleared even if the wave is gone; the enemy then stays where it is, without a parent.
    outOfFormation = false;
    eng::Node* wave = formation.get();
    if (!wave) return;
    eng::Transform& t = sys->transform();
    t.SetParent(&wave->transform(), true);
    t.SetLocalPosition(originPos);
}

}  // namespace orbitwing
