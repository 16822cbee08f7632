#pragma once
// Enemies enter from beyond the left side of the view, at a random height between a quarter screen
// above the top and a fifth of a screen below the centre, and cross down and to the right at 45 degrees.
#include "engine/base/Math.h"
#include "game/wave/W_Fall_Base.h"

namespace orbitwing {

class QCameraExt;

class W_Fall_Diagnosis_Left : public W_Fall_Base {
public:
    W_Fall_Diagnosis_Left();
    eng::Vec2 moveDir;   // the way the drops cross: straight down turned by +45 degrees
    eng::Vec2 startPos;  // the highest entry point
    eng::Vec2 endPos;    // the lowest entry point

    // The entry line beyond the side, from a quarter screen above the top to a fifth below the centre.
    void ExtraSetup(const Wave_Data& waveData, eng::Node* waveParent) override;
    void SpawnEnemy() override;  // one enemy at a random point of the entry line, along moveDir

protected:
    // The x of the entry line: a quarter screen beyond the side the drops enter from.
    virtual float EntryX(const QCameraExt& view) const;
};

}  // namespace orbitwing
