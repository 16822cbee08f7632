/*
 * Checks the sprite art that the recipes draw: that required names exist, and that sizes, pivots,
 * outlines, symmetry, tiling and slice borders meet the limits the game places on them. The
 * fixture registers the recipes in a catalogue of its own for each test, and tests reach the art
 * through its Art helper. Measurements are taken on the drawn pixels, mostly by thresholding
 * alpha, and turned into units with each sprite's own scale. The last test checks no art; it saves
 * a contact sheet when an environment variable asks for one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/gfx/OutlineTracer.h"
#include "engine/gfx/PngWriter.h"
#include "engine/gfx/SpriteCatalogue.h"
#include "game/fx/DuckArt.h"
#include "game/fx/SpriteRecipes.h"
#include "tests/game/fx/SpriteGallery.h"

namespace {

using eng::SpriteArt;

// Both ends are included: Numbered("egg_", 1, 4) gives egg_1 to egg_4.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Every name the game's code, tables and templates look up.
std::vector<std::string> RequiredNames() {
    std::vector<std::string> names = {
        "bullet_s1", "bullet_s2", "bullet_s3", "bullet_s4_ball", "bullet_s4_rocket", "bullet_s6", "bullet_s6_sub",
        "bullet_s7", "bullet_s7_missile", "ebullet_egg", "ebullet_feather", "ebullet_spark", "bbullet_orb",
        "bbullet_needle", "pickup_upgrade", "pickup_buff", "pickup_coin", "pickup_kfc_small", "pickup_kfc_big",
        "coin", "crystal", "starOn", "starOff", "shield_bubble", "noAds", "icHard", "icDanger", "icNormal",
        "coinPile1", "coinPile2", "particle_dot", "particle_spark", "particle_smoke", "particle_feather",
        "particle_ring", "particle_debris", "ui_panel", "ui_button_green", "ui_button_blue", "ui_button_red",
        "ui_button_grey", "duck_crown"};
    for (const auto& group : {Numbered("ship_", 1, 7), Numbered("egg_", 1, 4), Numbered("asteroid_", 1, 4),
                              Numbered("saw_body_", 1, 3), Numbered("saw_blade_", 1, 2), Numbered("bg_space_", 1, 4),
                              Numbered("boss_", 1, 10)})
        names.insert(names.end(), group.begin(), group.end());
    // Each skin needs its separate parts and also the whole duck under the plain skin name. Skins
    // are read from DuckArt, so a new one is required here without editing the list.
    for (const std::string& skin : orbitwing::DuckArt::Skins()) {
        for (const char* part : {"body", "head", "beak", "eye", "wing", "foot"}) names.push_back("duck_" + skin + "_" + part);
        // A find result of 0 means the skin name starts with the prefix; only those skins need a
        // gear part.
        if (skin.find("vitbom") == 0 || skin.find("vitcbg") == 0) names.push_back("duck_" + skin + "_gear");
        names.push_back("duck_" + skin);
    }
    return names;
}

// GoogleTest builds a new fixture for each test, so no test sees art drawn by another.
class SpriteRecipesTest : public ::testing::Test {
protected:
    SpriteRecipesTest() { orbitwing::SpriteRecipes::RegisterAll(catalogue_); }
    const SpriteArt& Art(const std::string& name) {
        const SpriteArt* art = catalogue_.Get(name);
        EXPECT_NE(art, nullptr) << name;
        // A missing sprite fails the expectation above but still yields empty art, so the caller
        // goes on without a null dereference. It is static because a reference to it is returned.
        static const SpriteArt none;
        return art ? *art : none;
    }
    eng::SpriteCatalogue catalogue_;
};

// Fraction of pixels whose alpha differs from the mirror image about the pivot's column.
float MirrorMismatch(const SpriteArt& art) {
    const eng::Image& img = art.image;
    int mismatched = 0, solid = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            // Pixel centres sit at x + 0.5, so mirroring about the pivot gives 2 * pivot - 1 - x.
            // With the pivot at 64, column 0 pairs with 127 and column 63 with 64.
            int mx = static_cast<int>(std::lround(2.0f * art.pivot.x - 1.0f - x));
            // With an off-centre pivot the mirrored column can lie outside the image, so At has to
            // accept such coordinates.
            int a = img.At(x, y).a, b = img.At(mx, y).a;
            solid += a > 128;
            // The tolerance of 40 lets antialiased edges differ slightly. A mismatched pair inside
            // the image counts twice, once from each side.
            mismatched += std::abs(a - b) > 40;
        }
    // The divisor is the solid pixels, not the whole canvas, so empty margins can't dilute the
    // result. Art with no solid pixel returns 1, which fails the symmetry test.
    return solid ? static_cast<float>(mismatched) / static_cast<float>(solid) : 1.0f;
}

// Overlap of two silhouettes (pivots aligned) over their union.
float SilhouetteOverlap(const SpriteArt& a, const SpriteArt& b) {
    int both = 0, either = 0;
    // Compares a window of 500 by 400 pixels around the pivots; anything beyond it is ignored. The
    // window may reach past the image, so this too needs At to accept outside coordinates.
    for (int y = -200; y < 200; ++y)
        for (int x = -250; x < 250; ++x) {
            bool ia = a.image.At(static_cast<int>(a.pivot.x) + x, static_cast<int>(a.pivot.y) + y).a > 128;
            bool ib = b.image.At(static_cast<int>(b.pivot.x) + x, static_cast<int>(b.pivot.y) + y).a > 128;
            both += ia && ib;
            either += ia || ib;
        }
    // Two blank silhouettes count as identical, so the distinctness test fails on them.
    return either ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
}

TEST_F(SpriteRecipesTest, EveryNameTheGameLooksUpIsRegistered) {
    for (const std::string& name : RequiredNames()) EXPECT_TRUE(catalogue_.Has(name)) << name;
}

TEST_F(SpriteRecipesTest, EveryRecipeDrawsVisibleArtOfASaneSize) {
    auto start = std::chrono::steady_clock::now();
    // Draws everything up front, so the printed time covers the drawing and not the checks.
    catalogue_.RenderAll();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("[sprites] %zu recipes rendered in %.1f ms\n", catalogue_.Size(), ms);
    for (const std::string& name : catalogue_.Names()) {
        const SpriteArt& art = Art(name);
        const eng::Image& img = art.image;
        ASSERT_FALSE(img.Empty()) << name;
        EXPECT_GE(img.Width(), 8) << name;
        EXPECT_GE(img.Height(), 8) << name;
        EXPECT_LE(img.Width(), 1024) << name;
        EXPECT_LE(img.Height(), 1024) << name;
        EXPECT_GT(art.pixelsPerUnit, 0.0f) << name;
        EXPECT_GE(art.pivot.x, 0.0f) << name;
        EXPECT_GE(art.pivot.y, 0.0f) << name;
        EXPECT_LE(art.pivot.x, static_cast<float>(img.Width())) << name;
        EXPECT_LE(art.pivot.y, static_cast<float>(img.Height())) << name;
        // Visible: a real share of solid pixels, and not a filled rectangle unless it is a backdrop.
        int solid = 0;
        // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 visits
        // just the alpha values.
        for (size_t i = 3; i < img.Pixels().size(); i += 4) solid += img.Pixels()[i] > 128;
        float share = static_cast<float>(solid) / static_cast<float>(img.Width() * img.Height());
        EXPECT_GT(share, 0.01f) << name;
        if (name.rfind("bg_", 0) != 0) {
            EXPECT_LT(share, 0.97f) << name;
            eng::PixelBounds b = img.OpaqueBounds(8);
            // Fails only when visible pixels reach all four sides and the top left corner is
            // itself visible. Art that touches a side or two still passes.
            EXPECT_FALSE(b.x0 == 0 && b.y0 == 0 && b.x1 == img.Width() && b.y1 == img.Height() &&
                         img.At(0, 0).a > 8)
                << name << " runs into its canvas corner";
        }
    }
}

TEST_F(SpriteRecipesTest, OutlinesAreClosedCounterClockwiseAndInsideTheirSprite) {
    catalogue_.RenderAll();
    int withOutline = 0;
    for (const std::string& name : catalogue_.Names()) {
        const SpriteArt& art = Art(name);
        if (art.outline.empty()) continue;
        ++withOutline;
        // Image edges in units from the pivot, with y up. A 128-pixel width with the pivot at 64
        // and 100 pixels per unit spans -0.64 to 0.64.
        float left = -art.pivot.x / art.pixelsPerUnit, right = (art.image.Width() - art.pivot.x) / art.pixelsPerUnit;
        float top = art.pivot.y / art.pixelsPerUnit, bottom = -(art.image.Height() - art.pivot.y) / art.pixelsPerUnit;
        for (const auto& loop : art.outline) {
            ASSERT_GE(loop.size(), 3u) << name;
            // With y up, a positive signed area means the loop runs counter-clockwise.
            EXPECT_GT(eng::OutlineTracer::SignedArea(loop), 0.0f) << name;
            EXPECT_NE(loop.front(), loop.back()) << name << ": loops are implicitly closed, the first point is not repeated";
            for (eng::Vec2 p : loop) {
                EXPECT_GE(p.x, left) << name;
                EXPECT_LE(p.x, right) << name;
                EXPECT_GE(p.y, bottom) << name;
                EXPECT_LE(p.y, top) << name;
            }
        }
    }
    // Sprites without an outline are skipped above, so this keeps the test from passing with
    // nothing checked.
    EXPECT_GE(withOutline, 4);
}

TEST_F(SpriteRecipesTest, AsteroidOutlinesFollowTheirRock) {
    for (const std::string& name : Numbered("asteroid_", 1, 4)) {
        const SpriteArt& art = Art(name);
        ASSERT_EQ(art.outline.size(), 1u) << name;
        const auto& loop = art.outline[0];
        EXPECT_GE(loop.size(), 8u) << name;
        EXPECT_LE(loop.size(), 48u) << name;
        int solid = 0;
        for (size_t i = 3; i < art.image.Pixels().size(); i += 4) solid += art.image.Pixels()[i] >= 128;
        // Pixels become square units by dividing by the scale twice: 5000 solid pixels at 100 per
        // unit are 0.5.
        float pixelArea = solid / (art.pixelsPerUnit * art.pixelsPerUnit);
        // The area may be off by 6 percent, which leaves room for a simplified outline but not for
        // one that cuts off part of the rock.
        EXPECT_NEAR(eng::OutlineTracer::SignedArea(loop), pixelArea, pixelArea * 0.06f) << name;
        // About a unit across, as the falling-rock scales assume.
        float reach = 0;
        // Distance from the pivot to the farthest corner, so the limits below act on a radius, not
        // a width.
        for (eng::Vec2 p : loop) reach = std::max(reach, p.Length());
        EXPECT_GT(reach, 0.3f) << name;
        EXPECT_LT(reach, 0.5f) << name;
    }
}

TEST_F(SpriteRecipesTest, ShipsAndBossesAreMirrorSymmetricAndDistinct) {
    for (const auto& group : {Numbered("ship_", 1, 7), Numbered("boss_", 1, 10)}) {
        for (const std::string& name : group) EXPECT_LT(MirrorMismatch(Art(name)), 0.01f) << name;
        // Starting j after i compares each pair once and never a sprite with itself: 21 pairs of
        // ships and 45 of bosses. Ships are not compared with bosses.
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j)
                EXPECT_LT(SilhouetteOverlap(Art(group[i]), Art(group[j])), 0.85f) << group[i] << " vs " << group[j];
    }
}

TEST_F(SpriteRecipesTest, ShipsFitTheirOneUnitBodyAndPointUp) {
    for (const std::string& name : Numbered("ship_", 1, 7)) {
        const SpriteArt& art = Art(name);
        // The threshold of 128 leaves faint glows out of the measured body.
        eng::PixelBounds b = art.image.OpaqueBounds(128);
        float w = b.Width() / art.pixelsPerUnit, h = b.Height() / art.pixelsPerUnit;
        EXPECT_GT(w, 0.6f) << name;
        EXPECT_LE(w, 1.15f) << name;
        EXPECT_GT(h, 0.7f) << name;
        EXPECT_LE(h, 1.25f) << name;
        // The nose is above the pivot: more solid rows above the centre line than the flames below.
        float topReach = (art.pivot.y - b.y0) / art.pixelsPerUnit;
        EXPECT_GT(topReach, 0.4f) << name;
    }
}

TEST_F(SpriteRecipesTest, BackdropsTileVerticallyWithoutASeam) {
    for (const std::string& name : Numbered("bg_space_", 1, 4)) {
        const eng::Image& img = Art(name).image;
        // Mean difference between two rows per pixel, summed over red, green and blue.
        auto rowDiff = [&](int ya, int yb) {
            double sum = 0;
            for (int x = 0; x < img.Width(); ++x) {
                eng::Rgba8 a = img.At(x, ya), b = img.At(x, yb);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
            return sum / img.Width();
        };
        double inside = 0;
        // Samples 16 neighbouring row pairs, from 100 to 850 in steps of 50. The divisor below
        // must change with these bounds, and the image must be taller than 851 rows.
        for (int y = 100; y < 900; y += 50) inside += rowDiff(y, y + 1);
        inside /= 16;
        // When tiled, the last row meets row 0, so that step is judged against the usual step
        // between rows. The added 1.0 leaves some slack for a nearly flat picture, whose usual
        // step is close to zero.
        EXPECT_LT(rowDiff(img.Height() - 1, 0), inside * 2.5 + 1.0) << name;
        EXPECT_EQ(img.OpaqueBounds(254).Width(), img.Width()) << name;  // opaque everywhere
    }
}

TEST_F(SpriteRecipesTest, SlicedArtIsFlatAcrossItsStretchZone) {
    for (std::string name : {"ui_panel", "ui_button_green", "ui_button_blue", "ui_button_red", "ui_button_grey"}) {
        const SpriteArt& art = Art(name);
        const eng::SliceBorder& b = art.border;
        const eng::Image& img = art.image;
        ASSERT_TRUE(b.Any()) << name;
        // The borders must leave at least one middle column, and below one middle row, or there is
        // nothing to stretch and the loops would check nothing.
        ASSERT_LT(b.left + b.right, img.Width()) << name;
        ASSERT_LT(b.top + b.bottom, img.Height()) << name;
        auto same = [](eng::Rgba8 p, eng::Rgba8 q) {
            // Two steps per channel are allowed, which absorbs rounding in the drawing.
            return std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 && std::abs(p.b - q.b) <= 2 && std::abs(p.a - q.a) <= 2;
        };
        // Mismatches are counted and reported once per sprite, not as one failure per pixel.
        int bad = 0;
        // The first middle column is the reference for its row. The second loop does the same with
        // the first middle row, and both include the border areas, since edge strips stretch too.
        for (int y = 0; y < img.Height(); ++y)  // stretched sideways: every row is constant across the middle columns
            for (int x = b.left; x < img.Width() - b.right; ++x) bad += !same(img.At(x, y), img.At(b.left, y));
        for (int x = 0; x < img.Width(); ++x)  // stretched up and down: every column is constant across the middle rows
            for (int y = b.top; y < img.Height() - b.bottom; ++y) bad += !same(img.At(x, y), img.At(x, b.top));
        EXPECT_EQ(bad, 0) << name;
    }
}

// A picture registered with its frame is not drawn in a run that shows nothing: the frame must be
// exactly what the recipe draws, or that run would size and place it differently.
TEST_F(SpriteRecipesTest, FramesKnownAheadAreTheFramesTheRecipesDraw) {
    int known = 0;
    for (const std::string& name : catalogue_.Names()) {
        // Null means the sprite has no frame known ahead, and there is nothing to compare.
        const eng::SpriteFrame* frame = catalogue_.KnownFrame(name);
        if (!frame) continue;
        ++known;
        const eng::SpriteFrame drawn = Art(name).Frame();
        EXPECT_EQ(drawn.width, frame->width) << name;
        EXPECT_EQ(drawn.height, frame->height) << name;
        EXPECT_EQ(drawn.pivot.x, frame->pivot.x) << name;
        EXPECT_EQ(drawn.pivot.y, frame->pivot.y) << name;
        EXPECT_EQ(drawn.pixelsPerUnit, frame->pixelsPerUnit) << name;
        // Neither frame may have a slice border.
        EXPECT_EQ(drawn.border.left + drawn.border.top + drawn.border.right + drawn.border.bottom, 0) << name;
        EXPECT_EQ(frame->border.left + frame->border.top + frame->border.right + frame->border.bottom, 0) << name;
        EXPECT_TRUE(Art(name).outline.empty()) << name << " has a collider, which needs its pixels";
    }
    EXPECT_GE(known, 16);  // the backdrops and the decor
}

TEST_F(SpriteRecipesTest, RenderingIsRepeatable) {
    // A second catalogue draws the same names on its own, so equal pixels can't come from sharing
    // one stored image.
    eng::SpriteCatalogue other;
    orbitwing::SpriteRecipes::RegisterAll(other);
    for (std::string name : {"asteroid_3", "bg_space_2", "boss_8", "duck_vitcbg1", "bbullet_orb", "egg_4"}) {
        // Compared byte for byte, so a recipe that uses randomness must get the same sequence on
        // every drawing.
        EXPECT_EQ(Art(name).image.Pixels(), other.Get(name)->image.Pixels()) << name;
    }
}

TEST_F(SpriteRecipesTest, WritesAContactSheetWhenAGalleryDirectoryIsGiven) {
    const char* dir = std::getenv("ORBITWING_GALLERY_DIR");
    // Without the variable the test passes and writes nothing, so ordinary runs leave no file
    // behind.
    if (!dir || !*dir) return;
    std::vector<std::string> names;
    const char* filter = std::getenv("ORBITWING_GALLERY_FILTER");  // optional: only names containing it
    for (const std::string& n : catalogue_.Names())
        if (!filter || n.find(filter) != std::string::npos) names.push_back(n);
    eng::Image sheet = orbitwing::testing::SpriteGallery::Build(catalogue_, names);
    std::string path = std::string(dir) + "/sprite-gallery.png";
    EXPECT_TRUE(eng::PngWriter::Write(sheet, path));
    std::printf("[sprites] contact sheet of %zu sprites: %s\n", names.size(), path.c_str());
}

}  // namespace
