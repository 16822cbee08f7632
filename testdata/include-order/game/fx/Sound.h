#pragma once
#include "game/config/Table.h"
#include "game/services/Ads.h"  // expect: later-module
