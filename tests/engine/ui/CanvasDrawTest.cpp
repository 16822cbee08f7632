// What canvases hand the backend: overlay canvases after the cameras in screen pixels, camera canvases
// sorted with the world, canvas-group opacity, mask clip rectangles, text rasterised at its on-screen
// size, the grey copy behind a grey factor, and the shine band clipped to its element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RecordingBackend.h"
#include "tests/engine/render/RenderTestSprites.h"
#include "UiTestKit.h"

namespace {

using eng::Vec2;
using Draw = eng::test::RecordingBackend::DrawCall;

// A 540 x 960 screen (the overlay's scale factor is 0.5), an orthographic camera and one world sprite.
struct CanvasDrawFixture : ::testing::Test {
    eng::test::RecordingHost host;
    eng::Camera& cam = eng::Node::Create("Camera").AddComponent<eng::Camera>();
    std::shared_ptr<const eng::Sprite> square =
        eng::test::SolidSprite(host.engine().renderSystem().sprites(), "square", 32, 32, {0.5f, 0.5f}, 32);
    eng::SpriteRenderer& world = eng::Node::Create("Ship").AddComponent<eng::SpriteRenderer>();

    CanvasDrawFixture() {
        cam.transform().SetPosition({0, 0, -10});
        world.sprite = square;
    }
    eng::UiImage& Box(const std::string& name, eng::Node& parent, Vec2 pos, Vec2 size) {
        return uitest::MakeRect(name, parent, {0.5f, 0.5f}, pos, size).node().AddComponent<eng::UiImage>();
    }
    const std::vector<Draw>& Draws() { return host.backend().draws; }
    // The screen bounds of a draw's vertices.
    static eng::Rect Bounds(const Draw& d) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& v : d.vertices) {
            x0 = std::min(x0, v.pos.x);
            y0 = std::min(y0, v.pos.y);
            x1 = std::max(x1, v.pos.x);
            y1 = std::max(y1, v.pos.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(CanvasDrawFixture, AnOverlayCanvasDrawsAfterTheWorldInScreenPixels) {
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::UiImage& box = Box("Box", canvas.node(), {200, 0}, {100, 60});
    box.color = {1, 0, 0, 1};
    host.Frame();
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[0].texture, square->texture->id());  // the ship first
    const Draw& ui = Draws()[1];
    eng::Rect b = Bounds(ui);
    EXPECT_NEAR(b.x, 270 + 100 - 25, 1e-3);
    EXPECT_NEAR(b.y, 480 - 15, 1e-3);
    EXPECT_NEAR(b.w, 50, 1e-3);
    EXPECT_EQ(ui.texture, 0u);  // no sprite: a plain rectangle of its colour
    EXPECT_FLOAT_EQ(ui.vertices[0].color.r, 1);
    EXPECT_FLOAT_EQ(ui.vertices[0].color.g, 0);
}

TEST_F(CanvasDrawFixture, GroupsFadeWhatIsBelowThemAndMasksClipIt) {
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::UiRect& panel = uitest::MakeRect("Panel", canvas.node(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    panel.node().AddComponent<eng::CanvasGroup>().alpha = 0.5f;
    eng::UiRect& view = uitest::MakeRect("Viewport", panel.node(), {0.5f, 0.5f}, {0, 0}, {400, 200});
    view.node().AddComponent<eng::RectMask>();
    Box("Row", view.node(), {0, 150}, {400, 200}).color.a = 0.8f;
    Box("After", panel.node(), {0, -500}, {100, 100});
    host.Frame();
    ASSERT_EQ(Draws().size(), 3u);
    const Draw& row = Draws()[1];
    EXPECT_TRUE(row.clipped);
    EXPECT_EQ(row.clip, (eng::PixelRect{170, 430, 200, 100}));  // the viewport on screen
    EXPECT_NEAR(row.vertices[0].color.a, 0.4f, 1e-5);
    EXPECT_FALSE(Draws()[2].clipped);

    panel.node().GetComponent<eng::CanvasGroup>()->alpha = 0;
    host.Frame();
    EXPECT_EQ(Draws().size(), 1u);  // the world only
}

TEST_F(CanvasDrawFixture, TextIsRasterisedPerLineAtItsSizeOnScreen) {
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    auto& text = uitest::MakeRect("Title", canvas.node(), {0.5f, 0.5f}, {0, 0}, {1000, 400}).node().AddComponent<eng::Text>();
    text.text = "Chọn tàu\nSelect ship";
    text.fontSize = 48;
    host.Frame();
    auto& texts = host.backend().texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (std::pair<int, std::string>{24, "Chọn tàu"}));
    EXPECT_EQ(texts[1].second, "Select ship");
    ASSERT_EQ(Draws().size(), 2u);  // the world, then both lines in one batch of the text texture
    eng::Rect b = Bounds(Draws()[1]);
    EXPECT_NEAR(b.x + b.w * 0.5f, 270, 1.5);  // centred
}

TEST_F(CanvasDrawFixture, AGreyFactorDrawsTheSpritesGreyCopyOverIt) {
    eng::SpriteLibrary& lib = host.engine().renderSystem().sprites();
    lib.catalogue().Register("badge_red", [] {
        eng::SpriteArt art;
        art.image = eng::Image(4, 4);
        art.image.Clear({1, 0, 0, 1});
        art.pivot = {2, 2};
        return art;
    });
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::UiImage& img = Box("Badge", canvas.node(), {0, 0}, {100, 100});
    img.SetSprite("badge_red");
    auto& effect = img.node().AddComponent<eng::ColorEffect>();
    effect.greyFactor = 1;
    host.Frame();
    ASSERT_EQ(Draws().size(), 3u);
    EXPECT_EQ(Draws()[1].texture, img.sprite->texture->id());
    const Draw& grey = Draws()[2];
    ASSERT_NE(grey.texture, img.sprite->texture->id());
    const auto& pixels = host.backend().textures[grey.texture - 1].pixels;
    EXPECT_EQ(pixels[0], 76);  // the luminance of pure red
    EXPECT_EQ(pixels[1], 76);
    EXPECT_EQ(pixels[3], 255);
    EXPECT_FLOAT_EQ(grey.vertices[0].color.a, 1);
}

TEST_F(CanvasDrawFixture, TheShineBandIsAdditiveAndStaysInsideItsElement) {
    eng::Canvas& canvas = uitest::MakeCanvas("UI");
    eng::UiImage& card = Box("Card", canvas.node(), {0, 0}, {400, 200});
    auto& shine = card.node().AddComponent<eng::ShineEffect>();
    shine.rotation = 30;
    shine.width = 0.4f;
    shine.Advance(0.5f);  // half way across
    host.Frame();
    const Draw& band = Draws().back();
    EXPECT_EQ(band.blend, eng::Blend::Additive);
    eng::Rect b = Bounds(band);
    EXPECT_GE(b.x, 170 - 1e-3);
    EXPECT_LE(b.x + b.w, 370 + 1e-3);
    EXPECT_GE(b.y, 430 - 1e-3);
    EXPECT_LE(b.y + b.h, 530 + 1e-3);
    float brightest = 0;
    for (const auto& v : band.vertices) brightest = std::max(brightest, v.color.a);
    EXPECT_FLOAT_EQ(brightest, 1);
}

TEST_F(CanvasDrawFixture, ACameraCanvasDrawsWithItsCameraAmongTheWorldByDistance) {
    cam.orthographicSize = 5;
    eng::Canvas& canvas = uitest::MakeCanvas("Backdrop", eng::CanvasRenderMode::ScreenSpaceCamera);
    canvas.camera = &cam;
    canvas.planeDistance = 20;  // behind the ship, which sits 10 in front of the camera
    Box("Sky", canvas.node(), {0, 0}, {1080, 1920});
    eng::Camera& other = eng::Node::Create("Other").AddComponent<eng::Camera>();
    other.depth = 1;
    world.node().setLayer(8);
    other.cullingMask = ~(1u << 8);  // sees the canvas's layer, but the canvas is not its to draw
    host.Frame();
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Draws()[0].texture, 0u);  // the backdrop first: it is farther away
    EXPECT_NEAR(Bounds(Draws()[0]).w, 540, 1e-2);
    EXPECT_EQ(Draws()[1].texture, square->texture->id());
}

}  // namespace
