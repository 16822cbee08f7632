#pragma once
// Helpers shared by the sprite recipes: colours and the recurring parts of the house style (flames,
// canopies, lamps, nozzles). Units: 1 world unit = 128 px for battle art, origin at the pivot, y up.
#include <cstdint>
#include <vector>

#include "engine/gfx/ImageFilters.h"
#include "engine/gfx/RecipeRandom.h"
#include "engine/gfx/ValueNoise.h"
#include "game/fx/ArtCanvas.h"

namespace orbitwing {

// Colour from 0xRRGGBB.
eng::Color Hex(uint32_t rgb, float alpha = 1.0f);
// Linear mix of two colours, alpha included.
eng::Color Mix(eng::Color a, eng::Color b, float t);
// Towards white by t, alpha kept.
eng::Color Lighten(eng::Color c, float t);
// Towards the deep blue-black of space by t, alpha kept.
eng::Color Darken(eng::Color c, float t);
// The same colour with another alpha.
eng::Color WithAlpha(eng::Color c, float alpha);

// Engine exhaust from a nozzle along a direction (unit vector): additive flame with a white core.
void DrawFlame(ArtCanvas& c, eng::Vec2 nozzle, eng::Vec2 direction, float width, float length, eng::Color color);
// A glass canopy: dark tinted glass, sky reflection on top, a sharp highlight, a dark frame.
void DrawCanopy(ArtCanvas& c, eng::Vec2 centre, eng::Vec2 radii, eng::Color tint);
// A small lamp: bright centre with an additive halo.
void DrawLight(ArtCanvas& c, eng::Vec2 centre, float radius, eng::Color color);
// Dark machined nozzle ring at an engine's exit, seen from above.
void DrawNozzle(ArtCanvas& c, eng::Vec2 centre, float width, float height, eng::Color metal);

// Points of a quadratic curve from a to b (both included), for mirrored hull outlines.
void AppendQuad(std::vector<eng::Vec2>& out, eng::Vec2 a, eng::Vec2 control, eng::Vec2 b, int steps = 8);
// Mirrors points in x = 0 (for the left-hand copy of a part).
std::vector<eng::Vec2> MirrorX(std::vector<eng::Vec2> points);

}  // namespace orbitwing
