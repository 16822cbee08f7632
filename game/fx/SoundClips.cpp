#include "game/fx/SoundClips.h"

#include "engine/audio/AudioClips.h"
#include "game/fx/SoundRecipes.h"

namespace orbitwing {

void SoundClips::AddTo(eng::AudioClips& clips) {
    // The recipe list lives for the whole run, so each clip can keep a reference to its recipe.
    for (const SoundRecipe& recipe : SoundRecipes::All())
        if (!clips.Contains(recipe.name))
            clips.Add(recipe.name, recipe.lengthSeconds, [&recipe] { return SoundRecipes::Render(recipe); });
}

}  // namespace orbitwing
