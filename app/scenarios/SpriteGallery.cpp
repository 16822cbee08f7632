#include "app/scenarios/SpriteGallery.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Time.h"

namespace orbitwing {

using eng::Color;
using eng::Node;
using eng::Vec2;
using eng::Vec3;

namespace {

// Stand-in art until the game's recipes are linked: a few shapes drawn with signed distances.
struct PlaceholderArt {
    static std::vector<uint8_t> Draw(int w, int h, float (*shape)(float x, float y, float w, float h), Color c) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float d = shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(w),
                                static_cast<float>(h));
                float a = eng::Clamp01(0.5f - d);
                uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
                float shade = 1.0f - 0.35f * static_cast<float>(y) / static_cast<float>(h);
                p[0] = static_cast<uint8_t>(c.r * shade * 255);
                p[1] = static_cast<uint8_t>(c.g * shade * 255);
                p[2] = static_cast<uint8_t>(c.b * shade * 255);
                p[3] = static_cast<uint8_t>(a * c.a * 255);
            }
        return px;
    }
    static float Panel(float x, float y, float w, float h) {
        float r = 10, qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
        return std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - r;
    }
    static float Orb(float x, float y, float w, float h) {
        return std::sqrt((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)) - w / 2 + 1;
    }
    static float Ship(float x, float y, float w, float h) {
        // An arrow pointing up (rows run downwards): nose at the top centre.
        float u = std::fabs(x - w / 2) / (w / 2), v = y / h;
        return (u - v * 0.95f) * w / 2 + (v > 0.9f ? (v - 0.9f) * h : 0);
    }
    static void Install(eng::SpriteLibrary& lib) {
        struct Item {
            const char* name;
            int w, h;
            float (*shape)(float, float, float, float);
            Color color;
            eng::Sprite::Border border;
        };
        const Item items[] = {
            {"ui_panel", 48, 48, &Panel, {0.35f, 0.55f, 0.85f, 1}, {16, 16, 16, 16}},
            {"ship_1", 96, 96, &Ship, {0.3f, 0.9f, 1, 1}, {}},
            {"bullet_orb", 32, 32, &Orb, {1, 0.85f, 0.4f, 1}, {}},
            {"pickup_orb", 48, 48, &Orb, {0.5f, 1, 0.6f, 1}, {}},
        };
        for (const Item& it : items) {
            std::vector<uint8_t> px = Draw(it.w, it.h, it.shape, it.color);
            eng::SpriteLibrary::Art art;
            art.width = it.w;
            art.height = it.h;
            art.rgba = px.data();
            art.pixelsPerUnit = 96;
            art.border = it.border;
            lib.Add(it.name, art);
        }
        for (int k = 0; k < 2; ++k) {
            int w = 135, h = 240;
            std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
                    float t = static_cast<float>(y) / static_cast<float>(h);
                    unsigned hash = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^ (k ? 0x5bd1e995u : 0);
                    bool star = (hash % 97) == 0;
                    p[0] = star ? 230 : static_cast<uint8_t>(k ? 30 + 40 * t : 10 + 20 * t);
                    p[1] = star ? 235 : static_cast<uint8_t>(k ? 10 + 10 * t : 14 + 30 * t);
                    p[2] = star ? 255 : static_cast<uint8_t>(k ? 50 + 30 * t : 40 + 50 * t);
                }
            eng::SpriteLibrary::Art art;
            art.width = w;
            art.height = h;
            art.rgba = px.data();
            art.pixelsPerUnit = 24;
            lib.Add(k ? "bg_space_2" : "bg_space_1", art);
        }
    }
    static std::vector<std::string> Names() { return {"bg_space_1", "bg_space_2", "bullet_orb", "pickup_orb", "ship_1", "ui_panel"}; }
};

// Keeps the gallery alive: the backdrop scrolls and cross-fades, one sprite spins, one tint pulses.
class GalleryMotion : public eng::Behaviour {
public:
    eng::SpriteRenderer* backdrop = nullptr;
    eng::Node* spinner = nullptr;
    eng::SpriteRenderer* pulse = nullptr;
    void OnUpdate() override {
        float t = static_cast<float>(eng::Time::time());
        if (backdrop) {
            eng::Material& m = backdrop->material();
            m.SetFloat("_scroll", t * 0.02f);
            m.SetFloat("_lerp", 0.5f + 0.5f * std::sin(t * 0.6f));
        }
        if (spinner) spinner->transform().SetRotationZ(t * 90);
        if (pulse) pulse->color = Color::Lerp({1, 0.3f, 0.3f, 1}, {1, 1, 0.3f, 1}, 0.5f + 0.5f * std::sin(t * 4));
    }
};

constexpr float kHalfHeight = 5;                 // the battle camera's size: 10 units from bottom to top
constexpr float kHalfWidth = 5 * 0.5625f;        // on the portrait 9:16 screen
const Color kLabel{0.72f, 0.80f, 0.95f, 1};

struct Builder {
    SpriteGallery::Contents contents;
    eng::SpriteLibrary& lib;

    Node& Make(const std::string& name, Vec3 at, Node* parent = nullptr) {
        Node& n = Node::Create(name, parent);
        n.transform().SetLocalPosition(at);
        return n;
    }
    eng::SpriteRenderer& Sprite(const std::string& sprite, Vec3 at, int order = 0, Node* parent = nullptr) {
        auto& r = Make(sprite, at, parent).AddComponent<eng::SpriteRenderer>();
        r.sprite = lib.Get(sprite);
        r.sortingOrder = order;
        ++contents.renderers;
        return r;
    }
    eng::TextRenderer& Text(const std::string& text, Vec3 at, float size, Color color,
                            eng::TextAlignment align = eng::TextAlignment::Center) {
        auto& t = Make("text " + text, at).AddComponent<eng::TextRenderer>();
        t.text = text;
        t.fontSize = size;
        t.color = color;
        t.alignment = align;
        t.sortingOrder = 20;
        ++contents.renderers;
        return t;
    }
    eng::SpriteRenderer& Panel(Vec3 at, Vec2 size, Color tint, int order) {
        eng::SpriteRenderer& p = Sprite("ui_panel", at, order);
        p.drawMode = eng::SpriteDrawMode::Sliced;
        p.size = size;
        p.color = tint;
        return p;
    }
    // Scales a sprite so its larger side is `fit` world units.
    static void Fit(eng::SpriteRenderer& r, float fit) {
        if (!r.sprite) return;
        Vec2 s = r.sprite->size();
        float k = fit / std::max({s.x, s.y, 1e-3f});
        k = std::min(k, 4.0f);
        r.transform().SetLocalScale({k, k, 1});
    }
};

}  // namespace

SpriteGallery::Contents SpriteGallery::Build(eng::Engine& engine) {
    eng::SpriteLibrary& lib = engine.renderSystem().sprites();
    PlaceholderArt::Install(lib);
    Builder b{{}, lib};

    Node& cam = b.Make("Main Camera", {0, 0, -10});
    eng::Camera& camera = cam.AddComponent<eng::Camera>();
    camera.orthographicSize = kHalfHeight;
    engine.clearColor = {0.01f, 0.01f, 0.04f, 1};

    // The backdrop: the first space picture scrolling, cross-fading into the second.
    eng::SpriteRenderer& bg = b.Sprite("bg_space_1", {0, 0, 5}, 0);
    bg.sortingLayer = -100;
    bg.drawMode = eng::SpriteDrawMode::Sliced;
    bg.size = {kHalfWidth * 2 + 0.2f, kHalfHeight * 2 + 0.2f};
    eng::Material& m = bg.material();
    m.SetShader("ScrollLerp");
    if (auto second = lib.Get("bg_space_2")) m.SetTexture("_tex2", second->texture);
    m.SetFloat("_lerp", 0.5f);

    b.Text("ORBIT WING", {0, 4.55f, 0}, 0.36f, {0.55f, 0.95f, 1, 1});
    std::vector<std::string> names = PlaceholderArt::Names();
    b.Text("sprite gallery - " + std::to_string(names.size()) + " sprites", {0, 4.18f, 0}, 0.15f, kLabel);

    // Features: a 9-slice panel at two sizes, a ship and its flipped twin, tints, a line.
    b.Panel({0, 3.05f, 0}, {5.4f, 1.75f}, {0.6f, 0.7f, 1, 0.35f}, 0);
    b.Panel({-2.05f, 3.25f, 0}, {0.9f, 0.6f}, Color::White(), 1);
    b.Panel({-0.75f, 3.25f, 0}, {1.5f, 0.9f}, {1, 0.75f, 0.4f, 1}, 1);
    b.Text("9-slice 0.9 x 0.6", {-2.05f, 2.6f, 0}, 0.1f, kLabel);
    b.Text("1.5 x 0.9, tinted", {-0.75f, 2.6f, 0}, 0.1f, kLabel);
    eng::SpriteRenderer& ship = b.Sprite("ship_1", {0.75f, 3.2f, 0}, 2);
    Builder::Fit(ship, 0.95f);
    eng::SpriteRenderer& flipped = b.Sprite("ship_1", {1.9f, 3.2f, 0}, 2);
    Builder::Fit(flipped, 0.95f);
    flipped.flipY = true;
    b.Text("ship_1", {0.75f, 2.6f, 0}, 0.1f, kLabel);
    b.Text("flipY", {1.9f, 2.6f, 0}, 0.1f, kLabel);

    const Color tints[] = {{1, 0.35f, 0.35f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 1, 0.45f, 1}, {0.35f, 0.7f, 1, 1}, {0.8f, 0.45f, 1, 1}};
    for (int i = 0; i < 5; ++i) {
        eng::SpriteRenderer& orb = b.Sprite("pickup_orb", {-2.4f + 0.42f * static_cast<float>(i), 1.85f, 0}, 2);
        Builder::Fit(orb, 0.34f);
        orb.color = tints[i];
    }
    b.Text("tints", {-1.56f, 1.5f, 0}, 0.1f, kLabel);
    auto& line = b.Make("beam", {}).AddComponent<eng::LineRenderer>();
    ++b.contents.renderers;
    for (int i = 0; i <= 24; ++i) {
        float x = -0.2f + 2.9f * static_cast<float>(i) / 24;
        line.points.push_back({x, 1.85f + 0.18f * std::sin(static_cast<float>(i) * 0.8f), 0});
    }
    line.startWidth = 0.03f;
    line.endWidth = 0.12f;
    line.startColor = {0.3f, 0.9f, 1, 0.2f};
    line.endColor = {1, 0.4f, 0.9f, 1};
    line.SetSharedMaterial(std::make_shared<const eng::Material>("Additive"));
    line.sortingOrder = 3;
    b.Text("line: width and colour along it", {1.25f, 1.5f, 0}, 0.1f, kLabel);

    // Every sprite in a grid.
    const float top = 1.25f, bottom = -4.85f, left = -kHalfWidth + 0.12f, right = kHalfWidth - 0.12f;
    int n = static_cast<int>(names.size());
    int bestCols = 1;
    float bestCell = 0;
    for (int cols = 1; cols <= 12; ++cols) {
        int rows = (n + cols - 1) / cols;
        float cell = std::min((right - left) / static_cast<float>(cols), (top - bottom) / static_cast<float>(std::max(rows, 1)));
        if (cell > bestCell) {
            bestCell = cell;
            bestCols = cols;
        }
    }
    float cellW = (right - left) / static_cast<float>(bestCols);
    float cellH = std::min(bestCell * 1.15f, (top - bottom) / static_cast<float>(std::max((n + bestCols - 1) / bestCols, 1)));
    for (int i = 0; i < n; ++i) {
        int col = i % bestCols, row = i / bestCols;
        float cx = left + cellW * (static_cast<float>(col) + 0.5f);
        float cy = top - cellH * (static_cast<float>(row) + 0.5f);
        b.Panel({cx, cy, 0}, {cellW - 0.06f, cellH - 0.06f}, {0.25f, 0.35f, 0.6f, 0.28f}, 0);
        eng::SpriteRenderer& r = b.Sprite(names[static_cast<size_t>(i)], {cx, cy + cellH * 0.08f, 0}, 2);
        Builder::Fit(r, std::min(cellW, cellH) * 0.66f);
        b.Text(names[static_cast<size_t>(i)], {cx, cy - cellH * 0.38f, 0}, std::min(0.1f, cellW / 9), kLabel);
        b.contents.sprites.push_back(names[static_cast<size_t>(i)]);
    }

    auto& motion = b.Make("motion", {}).AddComponent<GalleryMotion>();
    motion.backdrop = &bg;
    motion.spinner = &ship.node();
    motion.pulse = nullptr;
    return b.contents;
}

}  // namespace orbitwing
