#pragma once
#include "Beside.h"
#include "game/ui/Widget.h"
#include "game/map/MapView.h"
#include "game/level/LevelMode.h"
#include "game/tutorial/Phase.h"  // expect: later-module
#include "app/scenarios/Scenario.h"  // expect: game-includes-app
#include "game/hud/Bar.h"  // expect: unknown-module
#include <SDL_mixer.h>  // expect: sdl-outside
