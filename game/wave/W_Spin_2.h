#pragma once
// Two orbiting groups that charge the player in turn. Once the enemies have arrived (finishFollowTime
// after the start) they are dealt out at random: the first floor(n / 2) onto a circle around a centre a
// quarter of the view up and left, the rest around one up and right; each enemy flies to its place and
// circles there. setupTime later the charges begin: every rof seconds the next order of the cycle (left,
// right, a pause) sends that group's centre to a point overDistance beyond the player, which it makes for
// at moveSpeed.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "game/wave/W_MoveTo.h"
#include "game/wave/W_Spin_N_Data.h"

namespace orbitwing {

class NormalEnemyBase;

class W_Spin_2 : public W_MoveTo {
public:
    float setupTime = 2;             // seconds from the lay-out to the first charge order
    bool isCompleteSetting = false;  // charging
    bool isSetup = false;            // the groups are laid out
    std::shared_ptr<W_Spin_N_Data> left = std::make_shared<W_Spin_N_Data>();
    std::shared_ptr<W_Spin_N_Data> right = std::make_shared<W_Spin_N_Data>();
    float rofCount = 0;              // seconds since the last charge order
    float rof = 1.5f;                // seconds between two charge orders
    float moveSpeed = 2;             // world units per second of a moving centre
    eng::Vec2 leftMove;              // where each centre heads
    eng::Vec2 rightMove;
    int index = 0;                   // the next order of the cycle
    int count = 3;                   // orders in the cycle
    float overDistance = 1.5f;       // how far beyond the player a charge ends
    float circleRadius = 1;          // radius of every group's circle

    void SetupForEachEnemy(EnemyBase& enemy) override;  // gives a normal enemy its orbiting state
    void ExtraSetup() override;                         // the groups' centres, a quarter of the view out
    void OnUpdate() override;                           // lay-out, then charge orders and moving centres

protected:
    // Deals the randomly ordered live enemies out onto the groups.
    virtual void LayOutGroups(const std::vector<NormalEnemyBase*>& ordered);
    // The target the order `which` moves; none for a pause.
    virtual eng::Vec2* ChargeTarget(int which);
    // Every centre one step toward its target.
    virtual void MoveCentres(float step);

    // Puts ordered[first, first + size) onto `group`'s circle, spaced `step` degrees from straight up.
    void Join(const std::vector<NormalEnemyBase*>& ordered, size_t first, int size, float step,
              const std::shared_ptr<W_Spin_N_Data>& group);

private:
    void LayOut();  // orders the live enemies at random and deals them out
    void Charge();  // the current order of the cycle
};

}  // namespace orbitwing
