#pragma once
// Any skin of the duck's skeleton but the default, whatever the record says (the falling ducks).
#include "game/enemy/EnemySkinHandler.h"

namespace orbitwing {

class Duck_Skin_Handler_02 : public EnemySkinHandler {
public:
    void HandleSkin(EnemyDuckAnimSys& animSys, const EnemyCfR& cfR) override;
};

}  // namespace orbitwing
