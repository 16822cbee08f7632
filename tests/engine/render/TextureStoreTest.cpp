// Textures go back to the backend with their last holder, never twice, and never after the store.
#include "engine/render/TextureStore.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/render/RecordingBackend.h"

namespace eng {
namespace {

TEST(TextureStore, TheLastHolderGivesTheTextureBack) {
    test::RecordingBackend backend;
    TextureStore store(&backend);
    std::vector<uint8_t> px(4 * 4 * 4, 200);
    auto a = store.Create("a", 4, 4, px.data());
    auto copy = a;
    ASSERT_NE(a->id(), 0u);
    EXPECT_EQ(backend.textures.size(), 1u);
    a.reset();
    EXPECT_TRUE(backend.textures[0].alive);
    copy.reset();
    EXPECT_FALSE(backend.textures[0].alive);
    EXPECT_EQ(store.liveCount(), 0u);
}

TEST(TextureStore, TexturesOutlivingTheStoreAreAlreadyGone) {
    test::RecordingBackend backend;
    std::shared_ptr<const Texture> kept;
    {
        TextureStore store(&backend);
        std::vector<uint8_t> px(2 * 2 * 4, 1);
        kept = store.Create("kept", 2, 2, px.data());
    }
    EXPECT_FALSE(backend.textures[0].alive);
    kept.reset();  // nothing left to give back; must not touch the backend again
}

TEST(TextureStore, WithoutADrawingBackendOnlySizesAreKept) {
    TextureStore none(nullptr);
    auto t = none.Create("t", 16, 8, nullptr);
    EXPECT_FALSE(none.uploads());
    EXPECT_EQ(t->id(), 0u);
    EXPECT_EQ(t->width(), 16);
    EXPECT_EQ(t->height(), 8);
}

}  // namespace
}  // namespace eng
