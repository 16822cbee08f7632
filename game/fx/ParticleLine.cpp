#include "game/fx/ParticleLine.h"

#include <cmath>

#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/ComponentRegistry.h"

namespace orbitwing {

ENG_COMPONENT(ParticleLine);

int ParticleLine::CountFor(float radius, int count, float length) {
    if (length <= 0) return count;
    // The slack keeps an exact multiple exact: a length measured through a square root may come out a
    // hair long, and twice the template must give twice the count, not one more.
    double scaled = static_cast<double>(radius) * count / length;
    return static_cast<int>(std::ceil(scaled - 1e-4));
}

bool ParticleLine::FindEffect() {
    if (par) return true;
    par = node().GetComponentInChildren<eng::ParticleSystem>(true);
    if (!par) return false;
    baseCount = par->burst(0).count;
    curParticleCount = baseCount;
    return true;
}

void ParticleLine::OnCreate() { FindEffect(); }

void ParticleLine::OnStart() {
    if (par && !lengthTaken_) {
        baseLength = par->shapeRadius();
        lengthTaken_ = true;
    }
}

void ParticleLine::CalUpdate() {
    if (par) return;
    if (!FindEffect()) return;
    baseLength = par->shapeRadius();
    lengthTaken_ = true;
}

void ParticleLine::OnUpdate() { Cal(); }

void ParticleLine::Cal() {
    eng::Node* from = a.get();
    eng::Node* to = b.get();
    eng::ParticleSystem* effect = par.get();
    if (!from || !to || !effect) return;
    if (!lengthTaken_) OnStart();  // fitted before its first frame: the template's radius is still there

    eng::Vec3 pa = from->transform().position(), pb = to->transform().position();
    eng::Vec2 d = (pb - pa).xy();
    float length = d.Length();
    float radius = length / 2;
    effect->SetShapeRadius(radius);
    curParticleCount = CountFor(radius, baseCount, baseLength);

    eng::ParticleBurst first = effect->burst(0);
    if (first.count != curParticleCount) {
        first.count = curParticleCount;
        effect->SetBurst(0, first);
        effect->Stop(true, eng::ParticleSystem::StopMode::EmittingAndClear);
        effect->Play();
    }

    if (length > 0.00001f) transform().SetRotationZ(std::atan2(d.y, d.x) * eng::kRad2Deg);
    transform().SetPosition((pa + pb) * 0.5f);
}

}  // namespace orbitwing
