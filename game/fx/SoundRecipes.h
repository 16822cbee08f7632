#pragma once
// The catalogue of every sound and music loop the game plays, by name, each synthesised from its recipe.
// Rendering is deterministic: the same recipe gives the same bytes on every run.
#include <string_view>
#include <vector>

#include "engine/audio/synth/PcmBuffer.h"
#include "game/fx/SoundRecipe.h"

namespace orbitwing {

class SoundRecipes {
public:
    // Every recipe: effects and template clips first, the music loops last.
    static const std::vector<SoundRecipe>& All();
    // The recipe of a name, or none.
    static const SoundRecipe* Find(std::string_view name);
    // Synthesises the recipe into exactly its declared length of 16-bit PCM at 44.1 kHz.
    static eng::synth::PcmBuffer Render(const SoundRecipe& recipe);
};

}  // namespace orbitwing
