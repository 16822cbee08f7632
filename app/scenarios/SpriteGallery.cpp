/*
 * Lays out a showcase of renderer features above a paged grid of the library's sprites, then keeps
 * it moving. Build sorts the names with Order, creates the nodes through a Builder and hands
 * pointers to the moving parts to a GalleryMotion component. That component derives scroll, fade,
 * tilt, bar width and current page from the game clock each update, remembering only which page it
 * showed last. Its pointers must all be filled in before Build calls its OnUpdate by hand.
 */
#include "app/scenarios/SpriteGallery.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/scenarios/GalleryBuilder.h"
#include "engine/app/Engine.h"
#include "engine/object/Node.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/Time.h"

namespace orbitwing {

using eng::Color;
using eng::Node;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kHalfWidth = GalleryBuilder::kHalfWidth;
constexpr int kPerPage = SpriteGallery::kColumns * SpriteGallery::kRows;
const Color kLabel{0.74f, 0.82f, 0.96f, 1};
const Color kCaption{0.55f, 0.62f, 0.78f, 1};

// Keeps the gallery moving: the backdrop scrolls and cross-fades, the ship banks, the bar fills, the
// pages turn.
class GalleryMotion : public eng::Behaviour {
public:
    // These pointers are borrowed from nodes that Build created; nothing here owns them. OnUpdate
    // skips the parts whose pointer is null.
    eng::SpriteRenderer* backdrop = nullptr;
    eng::Node* spinner = nullptr;
    eng::SpriteRenderer* bar = nullptr;
    float barWidth = 0;
    std::vector<eng::Node*> pages;
    eng::TextRenderer* pageLabel = nullptr;
    // No page has index -1, so the first update with any pages always applies the active states
    // and the label.
    int shown = -1;

    void OnUpdate() override {
        float t = static_cast<float>(eng::Time::time());
        if (backdrop) {
            eng::Material& m = backdrop->material();
            m.SetFloat("_scroll", t * 0.03f);
            // The blend starts at 0, reaches 1 after about 6.3 seconds and is back at 0 after
            // about 12.6, easing at both ends.
            m.SetFloat("_lerp", 0.5f - 0.5f * std::cos(t * 0.5f));
        }
        if (spinner) spinner->transform().SetRotationZ(15 * std::sin(t * 1.5f));
        // The share swings between 0.10 and 1.00 of barWidth, so the bar never reaches zero or a
        // negative width.
        if (bar) bar->size.x = barWidth * (0.55f + 0.45f * std::sin(t * 0.9f));
        // At t = 7 the quotient is 2.33, cut to 2: the third page, or the first again if there are
        // only two. The empty case is caught first because the remainder by zero is undefined.
        int page = pages.empty() ? 0 : static_cast<int>(t / SpriteGallery::kSecondsPerPage) % static_cast<int>(pages.size());
        if (page != shown && !pages.empty()) {
            for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == page);
            if (pageLabel)
                pageLabel->text = "page " + std::to_string(page + 1) + " of " + std::to_string(pages.size());
            shown = page;
        }
    }
};

// The gallery's own pieces: sliced panels and art fitted into boxes.
class Builder : public GalleryBuilder {
public:
    using GalleryBuilder::GalleryBuilder;

    eng::SpriteRenderer& Sliced(const std::string& sprite, Vec3 at, Vec2 size, Color tint, int order, Node* parent = nullptr) {
        eng::SpriteRenderer& p = Sprite(sprite, at, order, parent);
        p.drawMode = eng::SpriteDrawMode::Sliced;
        p.size = size;
        p.color = tint;
        return p;
    }
    // Scales a sprite so it fits a box of fit world units; small art is enlarged at most threefold.
    static void Fit(eng::SpriteRenderer& r, Vec2 fit) {
        // Without a sprite there is no size or pivot to work from, so the renderer keeps its scale
        // and place.
        if (!r.sprite) return;
        Vec2 s = r.sprite->size();
        // The tightest limit wins, which keeps the proportions. A 4 x 2 sprite in a 1 x 1 box gets
        // min(0.25, 0.5, 3) = 0.25, and a 0.2 x 0.1 one gets min(5, 10, 3) = 3. The lower bound on
        // the size prevents a division by zero.
        float k = std::min({fit.x / std::max(s.x, 1e-3f), fit.y / std::max(s.y, 1e-3f), 3.0f});
        r.transform().SetLocalScale({k, k, 1});
        // Centre the picture in its box whatever its pivot (rig parts pivot on their joints).
        Vec2 centreFromPivot{(0.5f - r.sprite->pivot.x) * s.x * k, (0.5f - r.sprite->pivot.y) * s.y * k};
        // For a pivot at the left edge and a scaled width of 1, the centre lies 0.5 to the right
        // of the pivot, so the sprite moves 0.5 to the left. The shift is relative to the current
        // position: place the sprite first and call Fit once, since a second call would shift it
        // again.
        r.transform().SetLocalPosition(r.transform().localPosition() - Vec3{centreFromPivot.x, centreFromPivot.y, 0});
    }
    // Text no wider than width: long names get a smaller size.
    static float FitText(const std::string& text, float size, float width) {
        // A name of 20 characters counts as 12 em. At size 0.1 that is 1.2 wide, so for a width of
        // 0.9 the size drops to 0.075. An empty text gives 0 and keeps its size, so the division
        // is never by zero.
        float em = static_cast<float>(text.size()) * 0.6f;  // DejaVu Sans averages about 0.6 em per letter
        return em * size > width ? width / em : size;
    }
    // World text over the gallery's sprites.
    eng::TextRenderer& Label(const std::string& text, Vec3 at, float size, Color color, Node* parent = nullptr) {
        // Order 20 is above the orders 0 to 3 that Build gives its sprites and line.
        return Text(text, at, size, color, 20, parent);
    }
};

// The family a sprite belongs to, as a rank in gallery order.
int FamilyRank(const std::string& name) {
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    size_t underscores = static_cast<size_t>(std::count(name.begin(), name.end(), '_'));
    if (starts("ship_")) return 0;
    if (starts("duck_") && underscores == 1) return 1;  // whole ducks; their rig parts come later
    if (starts("egg_") || starts("asteroid_") || starts("saw_")) return 2;
    // The first match wins, so a longer prefix must be tested before a shorter one it starts with:
    // "boss_" here before "boss" on the next line, and the one-underscore ducks above before the
    // remaining "duck_" names.
    if (starts("boss_")) return 3;
    if (starts("boss")) return 4;  // boss weapons
    if (starts("bullet_") || starts("bbullet_") || starts("ebullet_")) return 5;
    if (starts("pickup_") || starts("coin") || starts("crystal") || starts("shield_") || starts("lockon_")) return 6;
    if (starts("ui_") || starts("ic") || starts("star") || starts("noAds") || starts("hpbar_")) return 7;
    if (starts("particle_")) return 8;
    if (starts("duck_")) return 9;
    if (starts("bg_")) return 10;
    // Names of no known family still get a rank, so they end up last in the gallery rather than
    // being dropped.
    return 11;
}

// Names compared with their numbers as numbers: boss_2 before boss_10.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            size_t i0 = i, j0 = j;
            while (i < a.size() && digit(a[i])) ++i;
            while (j < b.size() && digit(b[j])) ++j;
            // Whole digit runs are compared by value, so leading zeros make no difference: "a01"
            // and "a1" count as equal up to here. A run has to fit a long, because std::stol
            // throws when it doesn't.
            long x = std::stol(a.substr(i0, i - i0)), y = std::stol(b.substr(j0, j - j0));
            if (x != y) return x < y;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out, so the one with less left comes first: "ship_1" before "ship_1b". If
    // nothing is left of either, neither is less, as a sort comparison requires.
    return a.size() - i < b.size() - j;
}

}  // namespace

std::vector<std::string> SpriteGallery::Order(std::vector<std::string> names) {
    // The family rank decides first and the name only within a family. Names that compare equal
    // keep their incoming order because the sort is stable.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int ra = FamilyRank(a), rb = FamilyRank(b);
        return ra != rb ? ra < rb : NaturalLess(a, b);
    });
    return names;
}

SpriteGallery::Contents SpriteGallery::Build(eng::Engine& engine) {
    Contents contents;
    Builder b(engine);
    eng::SpriteLibrary& lib = b.library();

    // The backdrop: the first space picture scrolling down, cross-fading into the second and back.
    eng::SpriteRenderer& bg = b.Stage("bg_space_1");
    if (auto second = lib.Get("bg_space_2")) bg.material().SetTexture("_tex2", second->texture);

    b.Label("ORBIT WING", {0, 4.55f, 0}, 0.36f, {0.55f, 0.95f, 1, 1});
    std::vector<std::string> names = Order(lib.Names());
    b.Label("sprite gallery - " + std::to_string(names.size()) + " sprites", {0, 4.18f, 0}, 0.15f, kLabel);

    // The feature band.
    b.Sliced("ui_panel", {0, 2.95f, 0}, {5.45f, 1.95f}, {0.55f, 0.65f, 1, 0.45f}, 0);
    b.Sliced("ui_panel", {-2.05f, 3.35f, 0}, {0.95f, 0.7f}, Color::White(), 1);
    b.Sliced("ui_panel", {-0.78f, 3.35f, 0}, {1.35f, 0.95f}, {1, 0.8f, 0.55f, 1}, 1);
    b.Label("9-slice, small", {-2.05f, 2.82f, 0}, 0.1f, kCaption);
    b.Label("larger, tinted", {-0.78f, 2.7f, 0}, 0.1f, kCaption);
    eng::SpriteRenderer& ship = b.Sprite("ship_1", {0.75f, 3.3f, 0}, 2);
    Builder::Fit(ship, {1.0f, 1.0f});
    eng::SpriteRenderer& flipped = b.Sprite("ship_1", {1.95f, 3.3f, 0}, 2);
    Builder::Fit(flipped, {1.0f, 1.0f});
    flipped.flipY = true;
    b.Label("ship_1", {0.75f, 2.7f, 0}, 0.1f, kCaption);
    b.Label("flipY", {1.95f, 2.7f, 0}, 0.1f, kCaption);

    const float barWidth = 2.3f;
    b.Sliced("hpbar_bg", {-2.55f + barWidth * 0.5f, 2.35f, 0}, {barWidth, 0.2f}, Color::White(), 1);
    // The fill is placed at x = -2.55, the left end of the track, whose middle is half of 2.3
    // further right at -1.4. This needs the left-end pivot set below; the width given here is soon
    // replaced by GalleryMotion.
    eng::SpriteRenderer& bar = b.Sliced("hpbar_fg", {-2.55f, 2.35f, 0}, {barWidth * 0.6f, 0.2f}, Color::White(), 2);
    if (bar.sprite) {
        // The pivot is changed on a copy, so the Sprite object the renderer was given keeps its
        // own pivot for other users.
        auto fill = std::make_shared<eng::Sprite>(*bar.sprite);
        fill->pivot = {0, 0.5f};  // the fill grows from its left end
        bar.sprite = std::move(fill);
    }
    b.Label("sliced bar, width = share", {-1.4f, 2.14f, 0}, 0.09f, kCaption);

    const Color tints[] = {{1, 0.35f, 0.35f, 1}, {1, 0.8f, 0.3f, 1}, {0.4f, 1, 0.45f, 1}, {0.35f, 0.75f, 1, 1}, {0.85f, 0.5f, 1, 1}};
    for (int i = 0; i < 5; ++i) {
        eng::SpriteRenderer& star = b.Sprite("starOn", {0.35f + 0.45f * static_cast<float>(i), 2.35f, 0}, 2);
        Builder::Fit(star, {0.4f, 0.4f});
        star.color = tints[i];
    }
    b.Label("tinted", {1.25f, 2.1f, 0}, 0.09f, kCaption);

    auto& line = b.Make("beam", {}).AddComponent<eng::LineRenderer>();
    // The line is made through Make and not through Sprite or Text, so the builder's counts added
    // at the end don't include it.
    ++contents.renderers;
    // Both ends are included, giving 33 points over 32 segments, from 0.25 inside the left edge to
    // 0.25 inside the right one.
    for (int i = 0; i <= 32; ++i) {
        float x = -kHalfWidth + 0.25f + (2 * kHalfWidth - 0.5f) * static_cast<float>(i) / 32;
        line.points.push_back({x, 1.72f + 0.12f * std::sin(static_cast<float>(i) * 0.7f), 0});
    }
    line.startWidth = 0.02f;
    line.endWidth = 0.1f;
    line.startColor = {0.3f, 0.9f, 1, 0.15f};
    line.endColor = {1, 0.45f, 0.9f, 1};
    line.SetSharedMaterial(std::make_shared<const eng::Material>("Additive"));
    line.sortingOrder = 3;
    b.Label("line renderer: width and colour along it, additive", {0, 1.48f, 0}, 0.09f, kCaption);

    // Every sprite, a page at a time.
    const float top = 1.3f, bottom = -4.62f, left = -kHalfWidth + 0.08f, right = kHalfWidth - 0.08f;
    const float cellW = (right - left) / kColumns, cellH = (top - bottom) / kRows;
    int count = static_cast<int>(names.size());
    // Rounds up: 60 names give 2 pages, 61 give (61 + 29) / 30 = 3, and none gives 0.
    contents.pages = (count + kPerPage - 1) / kPerPage;
    auto& motion = b.Make("motion", {}).AddComponent<GalleryMotion>();
    for (int p = 0; p < contents.pages; ++p) {
        // All cells of a page hang under this node, so GalleryMotion can turn a page by switching
        // one node on or off.
        Node& page = b.Make("page " + std::to_string(p + 1), {});
        motion.pages.push_back(&page);
        for (int k = 0; k < kPerPage && p * kPerPage + k < count; ++k) {
            const std::string& name = names[static_cast<size_t>(p * kPerPage + k)];
            // Cells fill row by row from the top left; k = 7 is column 2, row 1. Adding 0.5 aims
            // at the middle of the cell.
            float cx = left + cellW * (static_cast<float>(k % kColumns) + 0.5f);
            float cy = top - cellH * (static_cast<float>(k / kColumns) + 0.5f);
            b.Sliced("ui_panel", {cx, cy, 0}, {cellW - 0.05f, cellH - 0.05f}, {0.3f, 0.4f, 0.75f, 0.3f}, 0, &page);
            eng::SpriteRenderer& r = b.Sprite(name, {cx, cy + cellH * 0.09f, 0}, 2, &page);
            // The picture's box reaches from 0.22 of the cell height below the middle to 0.40
            // above it, which leaves room for the name at 0.36 below.
            Builder::Fit(r, {cellW * 0.8f, cellH * 0.62f});
            b.Label(name, {cx, cy - cellH * 0.36f, 0}, Builder::FitText(name, 0.1f, cellW * 0.92f), kLabel, &page);
            contents.sprites.push_back(name);
        }
    }
    motion.pageLabel = &b.Label("page 1", {0, -4.82f, 0}, 0.1f, kCaption);
    motion.backdrop = &bg;
    motion.spinner = &ship.node();
    motion.bar = &bar;
    motion.barWidth = barWidth;
    motion.OnUpdate();  // the first page shows from the first frame
    // Adds to the count instead of setting it, to keep the line counted earlier.
    contents.renderers += b.sprites() + b.texts();
    return contents;
}

}  // namespace orbitwing
