#pragma once
// The plain falling wave: each drop at a random x across the view (kept a body's width inside each
// edge), straight down.
#include "game/wave/W_Fall_Base.h"

namespace orbitwing {

class W_Fall_Random : public W_Fall_Base {
public:
    void SpawnEnemy() override;  // one enemy at a random x of the drop height
};

}  // namespace orbitwing
