#pragma once
// Exact overlap tests between world shapes. Touching counts as overlapping in every pair.
#include "engine/physics2d/ConvexPolygon.h"
#include "engine/physics2d/WorldBox.h"
#include "engine/physics2d/WorldCircle.h"

namespace eng {

bool Overlaps(const WorldCircle& a, const WorldCircle& b);
bool Overlaps(const WorldCircle& circle, const WorldBox& box);        // nearest point of the box
bool Overlaps(const WorldCircle& circle, const ConvexPolygon& piece); // nearest point of the piece
bool Overlaps(const WorldBox& a, const WorldBox& b);                  // separating axes
bool Overlaps(const WorldBox& box, const ConvexPolygon& piece);       // separating axes
inline bool Overlaps(const WorldBox& box, const WorldCircle& circle) { return Overlaps(circle, box); }

}  // namespace eng
