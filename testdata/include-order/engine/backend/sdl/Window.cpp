#include <SDL.h>
#include <SDL_ttf.h>
#include "engine/render/Fine.h"
