#pragma once
// A chain of particles stretched between two objects (electric links, falling-wave beams): the effect's
// edge shape spans the two ends and its first burst grows with the length, so a line twice as long as
// its template emits twice the particles. The effect is restarted only when that count changes.
//
// Each frame, with both ends and the effect present: radius = |b - a| / 2 becomes the shape radius;
// curParticleCount = ceil(radius x baseCount / baseLength); a changed count is set on the first burst and
// the effect stopped, cleared and played again; the line's node sits at the midpoint with its x axis from
// a to b (left as it is for ends closer than 0.00001).
#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace orbitwing {

class ParticleLine : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> par;  // the chain's effect (its node or a child)
    int baseCount = 0;           // the first burst's count in the template
    int curParticleCount = 0;    // the count for the current length
    float baseLength = 0;        // the template's shape radius
    eng::Ref<eng::Node> a;       // the ends; weak, so a destroyed end reads as none
    eng::Ref<eng::Node> b;

    // Fits the effect between the ends (the frame's work; see above).
    void Cal();
    // Takes the template's count and length now for a line whose effect was not found at creation;
    // does nothing for one already set up.
    void CalUpdate();
    // The particle count for a shape radius: the template's count scaled by radius / baseLength, rounded up.
    static int CountFor(float radius, int baseCount, float baseLength);

    void OnCreate() override;  // finds the effect and reads its first burst's count
    void OnStart() override;   // takes baseLength from the effect's shape radius
    void OnUpdate() override;  // Cal()

private:
    bool FindEffect();
    bool lengthTaken_ = false;
};

}  // namespace orbitwing
