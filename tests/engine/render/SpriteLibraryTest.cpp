// Sprites come from their recipes; on a backend that draws nothing, a recipe registered with its frame
// is never drawn and its sprite has the frame's size, pivot and scale all the same.
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/render/TextureStore.h"
#include "tests/engine/render/RecordingBackend.h"

namespace eng {
namespace {

SpriteArt FramedArt() {
    SpriteArt art;
    art.image = Image(64, 32);
    art.pivot = {16, 8};
    art.pixelsPerUnit = 32;
    return art;
}

// The sprite of "planet" with the recipe registered with its frame, and how often the recipe drew.
struct FramedSprite {
    std::shared_ptr<const Sprite> sprite;
    int recipeCalls = 0;
};

FramedSprite FramedThrough(TextureStore& store) {
    SpriteLibrary lib(store);
    FramedSprite d;
    lib.catalogue().Register("planet", [&d] { ++d.recipeCalls; return FramedArt(); }, FramedArt().Frame());
    d.sprite = lib.Get("planet");
    lib.Get("planet");
    return d;
}

TEST(SpriteLibrary, AKnownFrameSparesTheDrawingOnlyWhereNothingIsShown) {
    TextureStore none(nullptr);
    test::RecordingBackend backend;
    TextureStore drawing(&backend);
    const FramedSprite headless = FramedThrough(none);
    const FramedSprite shown = FramedThrough(drawing);

    EXPECT_EQ(headless.recipeCalls, 0);
    EXPECT_EQ(shown.recipeCalls, 1);
    ASSERT_EQ(backend.textures.size(), 1u);
    EXPECT_EQ(backend.textures[0].width, 64);
    for (const FramedSprite* d : {&headless, &shown}) {
        ASSERT_NE(d->sprite, nullptr);
        EXPECT_EQ(d->sprite->texture->width(), 64);
        EXPECT_EQ(d->sprite->texture->height(), 32);
        EXPECT_FLOAT_EQ(d->sprite->pivot.x, 0.25f);
        EXPECT_FLOAT_EQ(d->sprite->pivot.y, 0.75f);
        EXPECT_FLOAT_EQ(d->sprite->pixelsPerUnit, 32);
        EXPECT_FLOAT_EQ(d->sprite->size().x, 2);
    }
}

TEST(SpriteLibrary, ARecipeWithoutAFrameIsDrawnEvenWhereNothingIsShown) {
    TextureStore none(nullptr);
    SpriteLibrary lib(none);
    int calls = 0;
    lib.catalogue().Register("coin", [&calls] { ++calls; return FramedArt(); });
    EXPECT_EQ(lib.catalogue().KnownFrame("coin"), nullptr);
    ASSERT_NE(lib.Get("coin"), nullptr);
    EXPECT_EQ(calls, 1);
    // Registering again without a frame forgets the one given before.
    lib.catalogue().Register("planet", [] { return FramedArt(); }, FramedArt().Frame());
    lib.catalogue().Register("planet", [] { return FramedArt(); });
    EXPECT_EQ(lib.catalogue().KnownFrame("planet"), nullptr);
}

}  // namespace
}  // namespace eng
