#include "engine/render/Fine.h"
#include "game/core/GameUltis.h"  // expect: engine-outside
#include <game/fx/SFXManager.h>  // expect: engine-outside
#include "app/HeadlessRunner.h"  // expect: engine-outside
#include "tests/engine/TestTracer.h"  // expect: engine-outside
#include <SDL.h>  // expect: sdl-outside
#include <SDL2/SDL_ttf.h>  // expect: sdl-outside
