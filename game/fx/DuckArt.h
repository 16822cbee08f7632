#pragma once
// The duck enemies, seen from the front: rig parts per skin and a whole-duck preview per skin.
// Names: "duck_<skin>_<part>" with part body, head, beak, eye, wing, foot, and gear (the helmet of
// the vitbom skins, the visor and antenna of the vitcbg skins); "duck_<skin>" is the idle pose;
// "duck_crown" sits on the special duck. Skins: default, vitcon1..3 (yellow, white, green),
// vitbom1..2 (black bomb ducks), vitcbg1..2 (steel cyborgs).
// Pivots: body and head at their centres, gear and crown at the head's centre, wing at the shoulder
// (a right wing; the rig mirrors it), foot at the ankle. The idle duck is about 0.5 x 0.7 units.
#include <string>
#include <vector>

#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

class DuckArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static const std::vector<std::string>& Skins();                  // the eight skin names
    static eng::SpriteArt Part(const std::string& skin, const std::string& part);  // unknown part: empty art
    static eng::SpriteArt Whole(const std::string& skin);            // the idle pose, pivot at the body centre
};

}  // namespace orbitwing
