#include "game/ui/screens/HomeView.h"
#include "engine/backend/sdl/Window.h"
#include "tests/app/HeadlessRunOutput.h"
#include <SDL.h>  // expect: sdl-outside
