// World text: rasterised at the pixel size the camera shows it at, aligned about its node, measured
// the same with or without a font.
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/TextMeasure.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "tests/engine/render/RecordingBackend.h"

namespace eng {
namespace {

TEST(TextRenderer, AsksForTheShownPixelSizeAndAlignsAboutItsNode) {
    test::RecordingHost host;
    Node& cam = Node::Create("camera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    auto& text = Node::Create("label").AddComponent<TextRenderer>();
    text.text = "Wave 3";
    text.fontSize = 0.5f;  // 48 pixels at 96 pixels per unit
    text.transform().SetPosition({1, 2, 0});
    CameraProjection p(camera, {540, 960});
    RenderView view{p, host.backend()};
    Vec2i px = TextMeasure::LineSize(48, "Wave 3");
    float w = px.x * 0.5f / 48, h = px.y * 0.5f / 48;

    struct Case {
        TextAlignment alignment;
        float left;
    };
    const Case cases[] = {{TextAlignment::Left, 1}, {TextAlignment::Center, 1 - w / 2}, {TextAlignment::Right, 1 - w}};
    const float halfPixel = 0.5f / 96 + 1e-5f;  // the corner moves onto a whole pixel
    for (const Case& c : cases) {
        text.alignment = c.alignment;
        QuadBatch batch;
        text.BuildQuads(view, batch);
        ASSERT_EQ(batch.quads.size(), 1u);
        EXPECT_EQ(batch.texture, test::RecordingBackend::kTextTexture);
        const Quad& q = batch.quads[0];
        EXPECT_NEAR(q.v[0].pos.x, c.left, halfPixel);
        EXPECT_NEAR(q.v[2].pos.x - q.v[0].pos.x, w, 1e-5f);
        EXPECT_NEAR(q.v[0].pos.y, 2 - h / 2, halfPixel);
        EXPECT_NEAR(q.v[2].pos.y - q.v[0].pos.y, h, 1e-5f);
        Vec3 corner = p.WorldToScreen(q.v[0].pos);
        EXPECT_NEAR(corner.x, std::round(corner.x), 1e-2f);
        EXPECT_NEAR(corner.y, std::round(corner.y), 1e-2f);
    }
    ASSERT_FALSE(host.backend().texts.empty());
    EXPECT_EQ(host.backend().texts.back(), (std::pair<int, std::string>{48, "Wave 3"}));

    // Zoomed out to twice the view, the same text is asked for at half the pixels.
    camera.orthographicSize = 10;
    CameraProjection far(camera, {540, 960});
    RenderView farView{far, host.backend()};
    EXPECT_NEAR(text.MeasuredSize(farView).x, w, w * 0.05f);
    EXPECT_EQ(host.backend().texts.back().first, 24);
}

TEST(TextMeasure, MatchesTheFontsAdvanceWidths) {
    // DejaVu Sans at 20 pixels lays this line out 167 pixels wide and 24 high (SDL_ttf's figures).
    EXPECT_EQ(TextMeasure::LineSize(20, "Hello, World 123"), (Vec2i{167, 24}));
    EXPECT_EQ(TextMeasure::LineSize(20, ""), (Vec2i{0, 24}));
    // Vietnamese letters count once each, not once per byte.
    Vec2i vi = TextMeasure::LineSize(100, "\xe1\xba\xa1");  // U+1EA1
    EXPECT_EQ(vi.x, 64);
    // A broken byte sequence still measures, one character per byte.
    EXPECT_GT(TextMeasure::LineSize(100, "\xe1\x41").x, 0);
}

}  // namespace
}  // namespace eng
