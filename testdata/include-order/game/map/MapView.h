#pragma once
#include "game/ui/Widget.h"
#include "game/ui/screens/HomeView.h"  // expect: later-module
