// The animation components of the bosses whose clips need no code of their own.
#include "engine/reflect/ComponentRegistry.h"
#include "game/boss/Boss_10_Anim.h"
#include "game/boss/Boss_9_Anim.h"

namespace orbitwing {

ENG_COMPONENT(Boss_9_Anim);
ENG_COMPONENT(Boss_10_Anim);

}  // namespace orbitwing
