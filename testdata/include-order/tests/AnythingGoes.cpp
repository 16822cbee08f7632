#include <SDL.h>
#include "game/tutorial/Phase.h"
