#pragma once
// Copies the look of one particle effect into another, so a few pooled effect items can show any impact
// or explosion.
namespace eng {
class ParticleSystem;
}

namespace orbitwing {

class PSUltis {
public:
    // Every module of source's settings (main, emission, shape, colour, size, velocity and rotation over
    // lifetime) and then its renderer settings (sprite, blend, sorting layer and order) into target.
    // The target keeps its own random stream, so copies of one effect still differ from each other.
    static void CopyFrom(eng::ParticleSystem& target, const eng::ParticleSystem& source);
};

}  // namespace orbitwing
