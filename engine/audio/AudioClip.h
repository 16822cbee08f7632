#pragma once
// A sound the game plays by name. The catalogue (AudioClips) owns every clip; sources and the game hold
// plain pointers to them, valid for the engine's life.
#include <string>

#include "engine/audio/AudioIds.h"

namespace eng {

struct AudioClip {
    std::string name;
    double lengthSeconds = 0;      // playing time of one pass
    ClipId id = ClipId::None;      // in the audio backend; None when it could not be made
};

}  // namespace eng
