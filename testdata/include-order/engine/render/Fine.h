#pragma once
#include <string>
#include <nlohmann/json.hpp>
#include "engine/render/Beside.h"
#include "Beside.h"
  #  include "engine/base/Math.h"
// #include "game/core/Commented.h"
