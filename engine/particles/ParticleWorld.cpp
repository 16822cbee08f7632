/*
 * Keeps the list of active particle systems, steps each on its chosen clock and gathers their
 * particles for drawing. Systems enter and leave through Add and Remove, while Step, Collect and
 * particleCount skip those no longer alive. The constructor publishes the world through a global
 * pointer, so Current works only between construction and destruction.
 */
#include "engine/particles/ParticleWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {
namespace {
ParticleWorld* gCurrent = nullptr;
}

ParticleWorld::ParticleWorld() {
    assert(!gCurrent && "one particle world at a time");
    gCurrent = this;
}

ParticleWorld::~ParticleWorld() {
    if (gCurrent == this) gCurrent = nullptr;
}

ParticleWorld& ParticleWorld::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}
bool ParticleWorld::HasCurrent() { return gCurrent != nullptr; }

void ParticleWorld::Step(float scaledDt, float realDt) {
    for (ParticleSystem* s : systems_) {
        // A system destroyed this frame stays listed until the end-of-frame teardown.
        if (!s->alive()) continue;
        s->Simulate(s->settings.main.realTime ? realDt : scaledDt);
    }
}

void ParticleWorld::Collect(std::vector<ParticleBatch>& batches, std::vector<ParticleSprite>& sprites) const {
    for (const ParticleSystem* s : systems_) {
        if (!s->alive() || s->particleCount() == 0) continue;
        ParticleBatch b;
        b.system = s;
        b.sprite = &s->settings.renderer.sprite;
        b.blend = s->settings.renderer.blend;
        b.sortingOrder = s->settings.renderer.sortingOrder;
        b.layer = s->node().layer();
        // Batches index into the shared sprite list: with 40 sprites already there and 12
        // appended, first is 40 and count is 12.
        b.first = sprites.size();
        s->AppendSprites(sprites);
        b.count = sprites.size() - b.first;
        batches.push_back(b);
    }
}

int ParticleWorld::particleCount() const {
    int n = 0;
    for (const ParticleSystem* s : systems_)
        if (s->alive()) n += s->particleCount();
    return n;
}

// The counter is raised before use, so the first seed is the constant plus 1.
uint64_t ParticleWorld::NextSeed() {
    // Rng spreads a seed through splitmix64, so consecutive seeds already give unrelated streams.
    return 0x9E3779B97F4A7C15ull + ++seedCounter_;
}

void ParticleWorld::Add(ParticleSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

// Erasing keeps the remaining order, which Step and Collect follow.
void ParticleWorld::Remove(ParticleSystem* system) {
    auto it = std::find(systems_.begin(), systems_.end(), system);
    if (it != systems_.end()) systems_.erase(it);
}

}  // namespace eng
