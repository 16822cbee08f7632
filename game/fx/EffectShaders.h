#pragma once
// The CPU shaders of the battle's effects, registered by name with the engine's shader registry at
// start-up:
//
// Laser: a beam along a line renderer's strip, light that adds up. "_MainTex" repeats along the beam
//   `scale.x` times per world unit and `scale.y` times across it, shifted by its offset and flowing from
//   the beam's start to its end at "_MainTexSpeed" repeats a second (scaled time); "_Noise", when set, is
//   laid over it the same way with its own scale, offset and "_NoiseSpeed", at the opacity
//   "_NoiseStrength" (0.5 unless set). Tiling is drawn by splitting each quad where the texture repeats,
//   because SDL has no repeating textures. Vertex colours (the line's start and end colours) and
//   "_Color" tint both.
// Shield: the bubble sprite in two passes. The shell, alpha-blended at the opacity "_rearIntensity" / 2
//   (whole when unset), and an additive inner glow at 0.8 of its size and the opacity
//   "_centerIntensity" x 0.15 (none when unset), turned by "_mainOffset".y x 30 degrees so the glow's
//   pattern drifts. Both are scaled about the sprite's centre by 1 + "_fishEye".xy x 0.002, the wobble of
//   the bubble. "_Color" tints both.
#include "engine/render/DrawSink.h"

namespace eng {
class Material;
}

namespace orbitwing {

class EffectShaders {
public:
    static void Laser(const eng::Material& material, const eng::QuadBatch& in, eng::DrawSink& out);   // the beam
    static void Shield(const eng::Material& material, const eng::QuadBatch& in, eng::DrawSink& out);  // the bubble

    static constexpr int kMaxPiecesPerQuad = 512;  // longer tilings stretch their last piece instead
};

}  // namespace orbitwing
