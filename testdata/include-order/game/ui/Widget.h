#pragma once
#include "game/core/Lookups.h"
#include "game/ui/screens/HomeView.h"  // expect: later-module
