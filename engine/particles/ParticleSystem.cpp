/*
 * Runs one particle effect from its clock to world-space sprites. Simulate first moves the living
 * particles, then AdvanceEmission cuts the step into windows of a cycle for EmitBetween, which
 * passes counts to Emit and SpawnOne. Local-space particles stay in the node's frame until
 * AppendSprites applies the current pose, while world-space ones take the pose once, at birth.
 * Playing and emitting are separate states, because emission can end while the last particles live
 * on. OnEnable registers with the ParticleWorld and may start playback; OnDisable undoes both.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/Node.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace eng {

ENG_COMPONENT(ParticleSystem);

namespace {

// A cycle shorter than this is treated as this long, so a zero duration cannot spin the emitter.
constexpr double kMinCycleSeconds = 0.01;
// More live particles than this in one system is a content mistake; the storage stops there.
constexpr int kParticleLimit = 100000;
// What a burst slot without a burst reads as.
constexpr ParticleBurst kNoBurst{0, 0, 1, 0.01f};

// How many firings of a burst fall in [from, to) of a cycle `duration` long.
long Firings(const ParticleBurst& b, double from, double to, double duration) {
    // Cutting the window at the cycle's end keeps a firing at or after the duration from
    // happening, even when the step runs past it.
    double hi = std::min(to, duration);
    if (hi <= from) return 0;
    const long maxFirings = b.cycles > 0 ? b.cycles : std::numeric_limits<long>::max();
    // Without a positive interval the divisions below have no meaning. All firings then coincide
    // at b.time, and an endless burst counts as one.
    if (b.interval <= 0) {
        bool inside = b.time >= from && b.time < hi;
        return inside ? (b.cycles > 0 ? b.cycles : 1) : 0;
    }
    // Firing k happens at time + k * interval; the first in the window is the lowest k at or after
    // `from`, the last the highest before `hi`. Neighbouring windows share their boundary value, so a
    // firing on a boundary is counted exactly once.
    double lo = std::ceil((from - b.time) / b.interval);
    // With time 0, interval 0.5, cycles 3 and the window [0.4, 1.1), lo is ceil(0.8) = 1 and up is
    // ceil(2.2) = 3, so firings 1 and 2 count, at 0.5 and 1.0 seconds.
    double up = std::ceil((hi - b.time) / b.interval);
    long first = lo < 0 ? 0 : static_cast<long>(lo);
    // The cap is compared as a double before the cast, so a tiny interval cannot push the value
    // beyond what long holds.
    long last = up < 0 ? 0 : (up > static_cast<double>(maxFirings) ? maxFirings : static_cast<long>(up));
    return last > first ? last - first : 0;
}

// A mirrored node has a negative scale; sprite sizes need only its magnitude.
Vec2 Abs2(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

// The world-space change of a local vector through the node's rotation and scale.
Vec2 LocalToWorldVector(const Transform& t, Vec2 v) {
    // Subtracting the transformed origin cancels the node's position, leaving rotation and scale.
    return (t.TransformPoint(Vec3(v)) - t.TransformPoint(Vec3{})).xy();
}
Vec2 WorldToLocalVector(const Transform& t, Vec2 v) {
    Vec3 origin = t.position();
    return (t.InverseTransformPoint(origin + Vec3(v)) - t.InverseTransformPoint(origin)).xy();
}

}  // namespace

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren || node().childCount() == 0) {
        fn(*this);
        return;
    }
    // Collected first, into storage reused from call to call: replaying pooled effects allocates nothing.
    static std::vector<ParticleSystem*> all;
    all.clear();
    node().GetComponentsInChildren<ParticleSystem>(all);
    // Guarantees that this system is handled even if the search did not return it.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    for (ParticleSystem* s : all) fn(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopMode mode) {
    ForSelfAndChildren(withChildren, [mode](ParticleSystem& s) { s.StopSelf(mode); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
    // An inactive effect cannot play: it would report playing while nothing moves.
    if (!alive() || !enabled() || !node().activeInHierarchy()) return;
    // Play during playback changes nothing, even after emission has ended but particles remain;
    // restarting needs a Stop first. Particles left over from a Stop without clearing stay alive
    // beside the new ones.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    delayLeft_ = std::max(0.0f, settings.main.startDelay);
    ReserveStorage();
}

// Without the clear, remaining particles still age and move in Simulate, which updates them
// whether or not the system is playing.
void ParticleSystem::StopSelf(StopMode mode) {
    playing_ = false;
    emitting_ = false;
    if (mode == StopMode::EmittingAndClear) particles_.clear();
}

void ParticleSystem::SetStartColor(Color color) { settings.main.startColor = ColorRange::Constant(color); }

void ParticleSystem::SetStartColorRgbKeepAlpha(Color color) {
    ColorRange& c = settings.main.startColor;
    // Each bound keeps its own alpha, so a random range of opacity survives the recolouring.
    c.min = {color.r, color.g, color.b, c.min.a};
    c.max = {color.r, color.g, color.b, c.max.a};
}

ParticleBurst ParticleSystem::burst(int index) const {
    const auto& bursts = settings.emission.bursts;
    if (index < 0 || index >= static_cast<int>(bursts.size())) return kNoBurst;
    return bursts[static_cast<size_t>(index)];
}

void ParticleSystem::SetBurst(int index, const ParticleBurst& burst) {
    if (index < 0) return;
    auto& bursts = settings.emission.bursts;
    // Slots skipped over are filled with kNoBurst, whose count of 0 makes EmitBetween pass over
    // them.
    if (index >= static_cast<int>(bursts.size())) bursts.resize(static_cast<size_t>(index) + 1, kNoBurst);
    bursts[static_cast<size_t>(index)] = burst;
}

void ParticleSystem::ReserveStorage() {
    size_t want = static_cast<size_t>(std::clamp(settings.main.maxParticles, 0, kParticleLimit));
    if (particles_.capacity() < want) particles_.reserve(want);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Updating before emitting means newborn particles are not aged or moved in the step that
    // creates them.
    if (!particles_.empty()) UpdateParticles(dt);
    if (emitting_) AdvanceEmission(dt);
    // A one-shot effect, or one whose emission has ended, counts as playing until its last
    // particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::UpdateParticles(float dt) {
    const Transform& t = transform();
    const bool local = settings.main.simulationSpace == ParticleSpace::Local;
    Vec2 gravity{0, -settings.main.gravity};
    // Gravity is given along world -y, but local particles are integrated in the node's frame, so
    // it goes through the inverse pose to still point down in the world when the node is turned.
    if (local && gravity.y != 0) gravity = WorldToLocalVector(t, gravity);
    Vec2 drift{};
    const auto& vol = settings.velocityOverLifetime;
    if (vol.enabled) {
        drift = vol.linear;
        if (local && vol.space == ParticleSpace::World) drift = WorldToLocalVector(t, drift);
        else if (!local && vol.space == ParticleSpace::Local) drift = LocalToWorldVector(t, drift);
    }
    // Compacts in place, keeping birth order (the draw order) without allocating.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        // Dropping a particle once it reaches its lifetime keeps the life fraction in
        // AppendSprites from passing 1.
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        // Drift moves the position without entering the stored velocity, so it stays steady,
        // whereas gravity accumulates.
        p.position += (p.velocity + drift) * dt;
        p.rotation += p.angularVelocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);
}

void ParticleSystem::AdvanceEmission(double dt) {
    if (delayLeft_ > 0) {
        // The part of the step left after the delay is still used: with 0.1 s of delay and a step
        // of 0.25 s, delayLeft_ becomes -0.15 and 0.15 s of emission follows.
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const double duration = std::max(static_cast<double>(settings.main.duration), kMinCycleSeconds);
    double from = time_;
    double to = time_ + dt;
    // Each pass covers one cycle. With duration 1, time_ 0.9 and a step of 0.3, the first pass
    // emits for [0.9, 1.0), then to becomes 0.2 and the second emits for [0, 0.2). A step ending
    // exactly on the duration wraps to 0, leaving a burst at time 0 to the next step.
    for (;;) {
        EmitBetween(from, to, duration);
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!settings.main.looping) {
            // Only emission ends here; Simulate clears playing_ once the particles have died.
            time_ = duration;
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0;
    }
}

void ParticleSystem::EmitBetween(double from, double to, double duration) {
    const auto& emission = settings.emission;
    if (!emission.enabled) return;
    double end = std::min(to, duration);
    if (end > from && emission.rateOverTime > 0) {
        // The fraction is carried between steps, or low rates would never emit. At 10 per second
        // and steps of 0.016 s, each adds 0.16; the seventh reaches 1.12, giving one particle and
        // leaving 0.12.
        rateCarry_ += emission.rateOverTime * (end - from);
        double whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        // Capped as a double first, since a huge rate or step could exceed the range of int.
        Emit(static_cast<int>(std::min(whole, static_cast<double>(kParticleLimit))));
    }
    for (const ParticleBurst& b : emission.bursts) {
        if (b.count <= 0) continue;
        // Bursts come after the steady rate, so when room is short the steady particles take it
        // first.
        long firings = Firings(b, from, to, duration);
        for (long k = 0; k < firings; ++k) Emit(b.count);
    }
}

void ParticleSystem::Emit(int count) {
    const size_t limit = static_cast<size_t>(std::clamp(settings.main.maxParticles, 0, kParticleLimit));
    // maxParticles may have been raised since PlaySelf reserved storage.
    if (particles_.capacity() < limit) ReserveStorage();
    // Births beyond the limit are dropped, not owed to a later step.
    for (int i = 0; i < count && particles_.size() < limit; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    const ParticleSettings::Main& m = settings.main;
    const ParticleSettings::Shape& shape = settings.shape;

    // Start position and direction in the node's frame; forward is local +y.
    Vec2 pos{};
    Vec2 dir{0, 1};
    if (shape.enabled) {
        // Both numbers are drawn even for shapes that use only u, so the shape kind does not alter
        // how many random values a particle consumes.
        const float u = rng_.Value01();
        const float v = rng_.Value01();
        const float thickness = Clamp01(shape.radiusThickness);
        switch (shape.kind) {
            case ParticleShapeKind::Circle: {
                float angle = shape.arc * u * kDeg2Rad;
                float inner = 1 - thickness;
                // The square root offsets the larger area further out. With thickness 1, inner is
                // 0 and v = 0.25 gives half the radius, the circle holding a quarter of the area;
                // with thickness 0 every particle lands on the rim.
                float r = shape.radius * std::sqrt(inner * inner + (1 - inner * inner) * v);  // even over the ring
                dir = {std::cos(angle), std::sin(angle)};
                pos = dir * r;
                break;
            }
            case ParticleShapeKind::Edge:
                pos = {shape.radius * (2 * u - 1), 0};
                break;
            case ParticleShapeKind::Cone: {
                float s = (2 * u - 1) * thickness;
                pos = {shape.radius * s, 0};
                // At the right end with full thickness, s is 1 and an angle of 25 turns forward by
                // -25 degrees, clockwise towards +x; the left end mirrors it. A smaller thickness
                // narrows both base and spread.
                dir = Vec2{0, 1}.Rotated(-s * shape.angle);  // the further out, the wider it leans
                break;
            }
            case ParticleShapeKind::Box:
                pos = {shape.boxSize.x * (u - 0.5f), shape.boxSize.y * (v - 0.5f)};
                break;
        }
    }

    Particle p;
    // The floor keeps the division by lifetime in AppendSprites away from zero.
    p.lifetime = std::max(m.startLifetime.At(rng_.Value01()), 1e-4f);
    const float speed = m.startSpeed.At(rng_.Value01());
    const float size = m.startSize.At(rng_.Value01());
    p.size = {size * m.startSizeXMultiplier, size * m.startSizeYMultiplier};
    p.rotation = m.startRotation.At(rng_.Value01());
    p.color = m.startColor.At(rng_.Value01());
    // Drawn even when the module is off, so switching it does not shift the random values of later
    // particles.
    const float spin = rng_.Value01();
    if (settings.rotationOverLifetime.enabled) p.angularVelocity = settings.rotationOverLifetime.angularVelocity.At(spin);
    p.position = pos;
    p.velocity = dir * speed;

    // World-space particles take position, direction, size and angle from the node now; later
    // movement of the node no longer carries them along.
    if (m.simulationSpace == ParticleSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(Vec3(pos)).xy();
        p.velocity = LocalToWorldVector(t, p.velocity);
        Vec2 scale = Abs2(t.lossyScale());
        p.size = {p.size.x * scale.x, p.size.y * scale.y};
        p.rotation += t.rotationZ();
    }
    // Appending keeps the list in birth order, which UpdateParticles preserves and drawing relies
    // on.
    particles_.push_back(p);
}

void ParticleSystem::AppendSprites(std::vector<ParticleSprite>& out) const {
    if (particles_.empty()) return;
    const Transform& t = transform();
    const bool local = settings.main.simulationSpace == ParticleSpace::Local;
    // World-space particles already contain the node's scale and angle from birth, so applying
    // them again here would count them twice.
    const Vec2 scale = local ? Abs2(t.lossyScale()) : Vec2{1, 1};
    const float turn = local ? t.rotationZ() : 0;
    const float z = t.position().z;
    const bool tint = settings.colorOverLifetime.enabled;
    const bool grow = settings.sizeOverLifetime.enabled;
    // The node's pose as an origin and two axes, so each particle costs two multiply-adds.
    const Vec3 origin = local ? t.TransformPoint(Vec3{}) : Vec3{0, 0, z};
    const Vec3 axisX = local ? t.TransformPoint(Vec3{1, 0, 0}) - origin : Vec3{1, 0, 0};
    const Vec3 axisY = local ? t.TransformPoint(Vec3{0, 1, 0}) - origin : Vec3{0, 1, 0};
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        ParticleSprite s;
        // A particle stores only x and y; in world space the depth comes from the node's current
        // z.
        s.position = origin + axisX * p.position.x + axisY * p.position.y;
        const float k = grow ? settings.sizeOverLifetime.size.Evaluate(life) : 1;
        s.size = {p.size.x * scale.x * k, p.size.y * scale.y * k};
        s.rotation = p.rotation + turn;
        s.color = tint ? p.color * settings.colorOverLifetime.color.Evaluate(life) : p.color;
        out.push_back(s);
    }
}

void ParticleSystem::Reflect(Reflector& r) { r("settings", settings); }

void ParticleSystem::OnCreate() {
    if (ParticleWorld::HasCurrent()) rng_.Seed(ParticleWorld::Current().NextSeed());
}

void ParticleSystem::OnEnable() {
    if (ParticleWorld::HasCurrent()) ParticleWorld::Current().Add(this);
    if (settings.main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (ParticleWorld::HasCurrent()) ParticleWorld::Current().Remove(this);
    // Besides removing the particles, this clears playing_; otherwise PlaySelf would return early
    // at the next OnEnable and the effect would not start over.
    StopSelf(StopMode::EmittingAndClear);
}

}  // namespace eng
