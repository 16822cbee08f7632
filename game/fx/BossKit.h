#pragma once
// Building blocks of the boss art: mirrored armour, turrets, glowing cores, seams and hazard paint.
// Bosses face down the screen (their guns point to -y), engines at the top.
#include <vector>

#include "game/fx/ArtKit.h"

namespace orbitwing::bosskit {

// Armour in a colour: the house body style with a heavier outline.
BodyStyle Armour(eng::Color base, float gloss = 0.15f);
// One shape from its right half, mirrored in x = 0 (pass the right side from top to bottom).
void Hull(ArtCanvas& c, const std::vector<eng::Vec2>& rightSide, const BodyStyle& style);
// A part on the right and its mirror image on the left.
void Pair(ArtCanvas& c, const std::vector<eng::Vec2>& rightPart, const BodyStyle& style);
// The same, drawing only the sides asked for (a rig moves each side on its own).
void Sides(ArtCanvas& c, const std::vector<eng::Vec2>& rightPart, const BodyStyle& style, bool right, bool left);
// A round gun mount with a barrel at an angle (degrees; -90 points down) and a lit muzzle.
void Turret(ArtCanvas& c, eng::Vec2 at, float radius, float barrel, eng::Color metal, eng::Color muzzle,
            float angleDegrees = -90);
// A glowing energy core set in a dark ring.
void Core(ArtCanvas& c, eng::Vec2 at, float radius, eng::Color glow);
// A thin dark seam, and its mirror image unless it lies on the axis.
void Seam(ArtCanvas& c, eng::Vec2 a, eng::Vec2 b);
// Diagonal warning stripes inside a shape.
void Hazard(ArtCanvas& c, const eng::Path& area, eng::Color stripe, float spacing);
// Engine exhaust pointing up (bosses fly nose down).
void Thruster(ArtCanvas& c, eng::Vec2 nozzle, float width, float length, eng::Color color);

}  // namespace orbitwing::bosskit
