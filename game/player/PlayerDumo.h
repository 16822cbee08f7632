#pragma once
// An empty marker on the object the player moves: enemies and bosses aim at its position.
#include "game/core/SingletonMono.h"

namespace orbitwing {

class PlayerDumo : public SingletonMono<PlayerDumo> {};

}  // namespace orbitwing
