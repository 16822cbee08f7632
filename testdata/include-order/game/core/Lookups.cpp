#include "game/core/Lookups.h"
#include "engine/render/Fine.h"
#include "game/config/Table.h"  // expect: later-module
#include "game/wave/WaveType.h"  // expect: later-module
