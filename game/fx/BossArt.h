#pragma once
// Boss previews "boss_1".."boss_10": each boss's idle pose as one composite, facing down the screen.
// Ten silhouettes and palettes: 1 green scout, 2 crimson missile bomber, 3 blue booster cruiser,
// 4 violet orb saucer, 5 hazard-yellow saw rig, 6 teal crab, 7 magenta twin fighters, 8 white core
// cross with four gunships, 9 steel battleship, 10 black-gold dreadnought. Pivot at the centre.
// Bosses 1-5 are drawn here, 6-10 by HeavyBossArt. Bosses 1, 2, 3, 9 and 10 also come in parts for
// their battle rigs.
#include <memory>

#include "engine/base/Math.h"
#include "engine/gfx/SpriteArt.h"
#include "engine/gfx/SpriteCatalogue.h"

namespace orbitwing {

// The parts a battle rig moves separately ("boss_N_hull", "_left", "_right", "_gun" for bosses 1, 2, 3,
// 9 and 10): the hull; the left and right side pieces (boss 1's pods, boss 2's missile racks, boss 3's
// nacelles, boss 9's gun decks, boss 10's horns); the front gun (boss 2's lock-on eye). Each part is
// drawn in the boss's own coordinates on a canvas just around it (BossArt::Frame).
namespace bossparts {
constexpr int kHull = 1;
constexpr int kLeft = 2;
constexpr int kRight = 4;
constexpr int kGun = 8;
constexpr int kAll = kHull | kLeft | kRight | kGun;  // the preview
}  // namespace bossparts

// Where one part is drawn, in the boss's own units (centre at the boss's centre): its canvas's centre
// and size. The rigs place the part's quad there (tools/make_bosses.py keeps the same table).
struct BossPartFrame {
    eng::Vec2 centre;
    eng::Vec2 size;
};

class BossArt {
public:
    static void Register(eng::SpriteCatalogue& catalogue);
    static eng::SpriteArt Boss(int id);  // 1..10; other ids draw boss 1
    // Only the given parts (bossparts bits) of boss 1, 2, 3, 9 or 10; other ids draw boss 1's.
    static eng::SpriteArt Part(int id, int parts);
    // The canvas of one part of boss id (a single bossparts bit); the whole boss for the hull or several.
    static BossPartFrame Frame(int id, int part);
};

class ArtCanvas;
// A canvas for the given parts of boss id, whose whole art is `full` units: the part's own frame for a
// single side piece or gun, the whole canvas otherwise; either way drawn in the boss's coordinates.
std::unique_ptr<ArtCanvas> BossPartCanvas(int id, int parts, eng::Vec2 full);

}  // namespace orbitwing
