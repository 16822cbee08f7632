#pragma once
#include "game/fx/Sound.h"
#include "game/mission/Mission.h"  // expect: later-module
