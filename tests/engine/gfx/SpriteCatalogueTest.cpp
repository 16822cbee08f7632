/*
 * Checks a catalogue that maps names to drawing recipes and runs a recipe only when its art is
 * first asked for. Later requests return the same cached pointer, until registering the name again
 * drops the cached art. Dot supplies square test images whose width shows which recipe produced
 * them.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace {

eng::SpriteArt Dot(int size) {
    eng::SpriteArt art;
    art.image = eng::Image(size, size);
    art.pivot = {size * 0.5f, size * 0.5f};
    return art;
}

TEST(SpriteCatalogue, RendersOnFirstUseAndCaches) {
    eng::SpriteCatalogue cat;
    int calls = 0;
    cat.Register("coin", [&] { ++calls; return Dot(8); });
    EXPECT_TRUE(cat.Has("coin"));
    EXPECT_FALSE(cat.IsRendered("coin"));
    EXPECT_EQ(calls, 0);
    const eng::SpriteArt* a = cat.Get("coin");
    const eng::SpriteArt* b = cat.Get("coin");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cat.IsRendered("coin"));
    EXPECT_EQ(a->image.Width(), 8);
}

TEST(SpriteCatalogue, UnknownNamesLogTheKeyAndYieldNone) {
    eng::SpriteCatalogue cat;
    eng::LogCapture log;
    EXPECT_EQ(cat.Get("ship_9"), nullptr);
    EXPECT_TRUE(log.Contains("SPRITE LIB KEY: ship_9"));
    EXPECT_FALSE(cat.Has("ship_9"));
}

TEST(SpriteCatalogue, ReRegisteringReplacesTheRecipeAndItsCache) {
    eng::SpriteCatalogue cat;
    cat.Register("b", [] { return Dot(4); });
    cat.Register("a", [] { return Dot(2); });
    EXPECT_EQ(cat.Get("b")->image.Width(), 4);
    cat.Register("b", [] { return Dot(6); });
    EXPECT_FALSE(cat.IsRendered("b"));
    EXPECT_EQ(cat.Get("b")->image.Width(), 6);
    // Names come back sorted, although b was registered before a.
    EXPECT_EQ(cat.Names(), (std::vector<std::string>{"a", "b"}));
    // A null recipe is still a registration: Get returns non-null art with an empty image, unlike
    // an unknown name, which gives nullptr.
    cat.Register("empty", nullptr);
    ASSERT_NE(cat.Get("empty"), nullptr);
    EXPECT_TRUE(cat.Get("empty")->image.Empty());
    cat.RenderAll();
    EXPECT_TRUE(cat.IsRendered("a"));
}

}  // namespace
