// The game's sounds in the engine's clip catalogue: every recipe by name, timed by its declared length.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/object/Node.h"
#include "engine/testing/TestHost.h"
#include "game/fx/SoundClips.h"
#include "game/fx/SoundRecipes.h"

namespace {

TEST(SoundClips, EveryRecipeIsACatalogueClipOfItsDeclaredLength) {
    eng::test::Host host;
    eng::AudioClips& clips = host.engine().audioClips();
    orbitwing::SoundClips::AddTo(clips);
    // Equal sizes rule out extra clips and, together with the lookups below, show that no recipe
    // was lost or merged with another of the same name.
    ASSERT_EQ(clips.size(), orbitwing::SoundRecipes::All().size());
    for (const orbitwing::SoundRecipe& r : orbitwing::SoundRecipes::All()) {
        const eng::AudioClip* clip = clips.Find(r.name);
        ASSERT_NE(clip, nullptr) << r.name;
        // The length must equal the recipe's own figure. One measured from rendered samples could
        // be off by part of a block.
        EXPECT_DOUBLE_EQ(clip->lengthSeconds, r.lengthSeconds) << r.name;
        EXPECT_NE(clip->id, eng::ClipId::None) << r.name;
    }
}

// No samples need to reach a sound device: the source counts as playing for the clip's length in
// host time. It is checked at nine tenths, then two frames past the end, which leaves room for
// frame rounding.
TEST(SoundClips, ShotSoundPlaysHeadlessForItsRecipeLength) {
    eng::test::Host host;
    orbitwing::SoundClips::AddTo(host.engine().audioClips());
    const orbitwing::SoundRecipe* recipe = orbitwing::SoundRecipes::Find("shoot1");
    ASSERT_NE(recipe, nullptr);
    auto& source = eng::Node::Create("sfxItem").AddComponent<eng::AudioSource>();
    source.clip = host.engine().audioClips().Find("shoot1");
    source.Play();
    host.Seconds(recipe->lengthSeconds * 0.9);
    EXPECT_TRUE(source.isPlaying());
    host.Seconds(recipe->lengthSeconds * 0.1 + 2 * host.frameTime());
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
