/*
 * Builds the sound catalogue on the first call of All and turns single recipes into PCM on
 * request. Render keeps no result, so each call synthesises the sound again.
 */
#include "game/fx/SoundRecipes.h"

#include "engine/audio/synth/Signal.h"
#include "engine/base/Log.h"
#include "game/fx/SoundRecipeGroups.h"

namespace orbitwing {

using eng::synth::Signal;

namespace {

constexpr double kClickGuardIn = 0.0005;   // seconds of fade at a one-shot's start
constexpr double kClickGuardOut = 0.004;   // and at its end, so a cut tail never steps

std::vector<SoundRecipe> BuildCatalogue() {
    std::vector<SoundRecipe> all;
    AddWeaponSounds(all);
    AddBattleSounds(all);
    AddBossSounds(all);
    AddUiSounds(all);
    AddTemplateClips(all);
    AddMusicLoops(all);
    return all;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes::All() {
    // SoundClips keeps references into this list, so its elements must stay in place once it is
    // built.
    static const std::vector<SoundRecipe> all = BuildCatalogue();
    return all;
}

const SoundRecipe* SoundRecipes::Find(std::string_view name) {
    for (const SoundRecipe& r : All())
        if (r.name == name) return &r;
    return nullptr;
}

eng::synth::PcmBuffer SoundRecipes::Render(const SoundRecipe& recipe) {
    Signal s = recipe.build(recipe.lengthSeconds);
    const size_t expected = Signal::SamplesFor(recipe.lengthSeconds);
    if (s.size() != expected) {
        eng::Log::Error("Sound " + recipe.name + ": recipe rendered " + std::to_string(s.size()) + " samples, not " +
                        std::to_string(expected) + " (padded or cut)");
        s.samples().resize(expected, 0.0f);
    }
    // The fades follow the resize so that they reach the final edges, and precede Normalize so
    // that the peak is measured on the finished shape. Loops skip them, because a fade would leave
    // a dip at each wrap.
    if (recipe.kind == SoundKind::Effect) {
        s.FadeIn(kClickGuardIn);
        s.FadeOut(kClickGuardOut);
    }
    s.Normalize(recipe.peak);
    return s.ToPcm();
}

}  // namespace orbitwing
