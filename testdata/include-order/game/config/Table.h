#pragma once
#include "game/core/Lookups.h"
#include "game/data/Player.h"  // expect: later-module
