#pragma once
// Effects the particle tests build on: plain settings whose numbers make the expected counts easy to see.
#include "engine/object/Node.h"
#include "engine/particles/ParticleSystem.h"

namespace particletest {

// One burst of `count` at the start, every particle living `lifetime` seconds; no steady emission.
inline eng::ParticleSettings BurstSettings(int count, float lifetime, bool looping = false, float duration = 1) {
    eng::ParticleSettings s;
    s.main.duration = duration;
    s.main.looping = looping;
    s.main.startLifetime = eng::FloatRange::Constant(lifetime);
    s.main.playOnAwake = false;
    s.emission.rateOverTime = 0;
    s.emission.bursts = {{0, count, 1, 0.01f}};
    return s;
}

// A steady stream of `rate` particles a second, each living `lifetime` seconds, looping.
inline eng::ParticleSettings StreamSettings(float rate, float lifetime) {
    eng::ParticleSettings s;
    s.main.duration = 1;
    s.main.looping = true;
    s.main.startLifetime = eng::FloatRange::Constant(lifetime);
    s.main.playOnAwake = false;
    s.emission.rateOverTime = rate;
    return s;
}

// A new active node carrying a particle system with the given settings; it plays at once only when
// the settings say playOnAwake. (Built inactive, so the default settings never get to play.)
inline eng::ParticleSystem& MakeEffect(const char* name, const eng::ParticleSettings& settings,
                                       eng::Node* parent = nullptr) {
    auto& node = eng::Node::Create(name, parent);
    node.SetActive(false);
    auto& ps = node.AddComponent<eng::ParticleSystem>();
    ps.settings = settings;
    node.SetActive(true);
    return ps;
}

}  // namespace particletest
