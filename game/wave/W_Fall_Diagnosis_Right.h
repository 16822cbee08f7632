#pragma once
// The left-hand diagonal wave mirrored: enemies enter from beyond the right side and cross down and to
// the left at 45 degrees.
#include "game/wave/W_Fall_Diagnosis_Left.h"

namespace orbitwing {

class W_Fall_Diagnosis_Right : public W_Fall_Diagnosis_Left {
public:
    W_Fall_Diagnosis_Right();  // moveDir: straight down turned by -45 degrees

protected:
    float EntryX(const QCameraExt& view) const override;  // a quarter screen beyond the right edge
};

}  // namespace orbitwing
