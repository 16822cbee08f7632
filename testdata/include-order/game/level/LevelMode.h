#pragma once
#include "game/boss/Boss.h"
#include "game/player/Ship.h"
#include "game/map/MapView.h"  // expect: later-module
