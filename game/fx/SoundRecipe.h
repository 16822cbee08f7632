#pragma once
// One named sound of the game: how long it lasts, whether it loops, and how to synthesise it.
// The length is known without rendering, so the headless audio backend can time voices from it.
#include <functional>
#include <string>

#include "engine/audio/synth/Signal.h"

namespace orbitwing {

enum class SoundKind {
    Effect,   // one-shot clip
    Loop,     // clip that repeats seamlessly on a looping source
    Music,    // a music loop
};

struct SoundRecipe {
    std::string name;         // the key the game plays it by
    double lengthSeconds;     // exact playing time of the rendered clip
    SoundKind kind;
    float peak;               // level the render is scaled to (1 = full scale)
    std::function<eng::synth::Signal(double lengthSeconds)> build;   // renders lengthSeconds of sound
};

}  // namespace orbitwing
