/*
 * Passes the whole settings tree through a Reflector, with one set of functions serving both
 * reading and writing. The outer Reflect names the modules and each module names its own fields.
 * Enumerations take a detour through ReflectEnumName, which turns the value into a word on the way
 * out and matches the word against a name table on the way in.
 */
#include "engine/particles/ParticleSettings.h"

#include <string_view>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Enumerations travel as words ("cone", "world"), so effect files read as what they mean.
template <class E, size_t N>
void ReflectEnumName(Reflector& r, std::string_view field, E& value, const char* const (&names)[N]) {
    // The word starts as the current value's name, so a read that leaves it untouched resolves to
    // the same value. A value outside the table is represented by the first name.
    size_t index = static_cast<size_t>(value);
    std::string word = index < N ? names[index] : names[0];
    r(field, word);
    // When writing, the word has already gone out, and value must stay as it is.
    if (!r.IsReading()) return;
    for (size_t i = 0; i < N; ++i) {
        if (word == names[i]) {
            value = static_cast<E>(i);
            return;
        }
    }
    // Reached only when reading a word that matches no name; value has not been assigned, so the
    // earlier setting survives a misspelt one.
    std::string known;
    for (size_t i = 0; i < N; ++i) known += (i ? ", " : "") + std::string(names[i]);
    Log::Warning("Particle setting \"" + std::string(field) + "\": unknown value \"" + word + "\" (one of " + known +
                 "); kept " + names[index < N ? index : 0]);
}

// The position in each table is cast straight to the enumeration, so the order must match the
// declarations: "cone" at index 2 is ParticleShapeKind::Cone. A new enumerator needs its word at
// the same position.
constexpr const char* kSpaceNames[] = {"local", "world"};
constexpr const char* kShapeNames[] = {"circle", "edge", "cone", "box"};
constexpr const char* kBlendNames[] = {"alpha", "additive"};

}  // namespace

void ParticleSettings::Main::Reflect(Reflector& r) {
    r("duration", duration);
    r("looping", looping);
    r("startDelay", startDelay);
    r("startLifetime", startLifetime);
    r("startSpeed", startSpeed);
    r("startSize", startSize);
    r("startSizeXMultiplier", startSizeXMultiplier);
    r("startSizeYMultiplier", startSizeYMultiplier);
    r("startRotation", startRotation);
    r("startColor", startColor);
    r("gravity", gravity);
    ReflectEnumName(r, "simulationSpace", simulationSpace, kSpaceNames);
    r("realTime", realTime);
    r("maxParticles", maxParticles);
    r("playOnAwake", playOnAwake);
}

void ParticleSettings::Emission::Reflect(Reflector& r) {
    r("enabled", enabled);
    r("rateOverTime", rateOverTime);
    r("bursts", bursts);
}

void ParticleSettings::Shape::Reflect(Reflector& r) {
    r("enabled", enabled);
    ReflectEnumName(r, "kind", kind, kShapeNames);
    r("radius", radius);
    r("radiusThickness", radiusThickness);
    r("angle", angle);
    r("arc", arc);
    r("boxSize", boxSize);
}

// The flag travels separately from the gradient, so a module that is switched off still keeps its
// colours.
void ParticleSettings::ColorOverLifetime::Reflect(Reflector& r) {
    r("enabled", enabled);
    r("color", color);
}

void ParticleSettings::SizeOverLifetime::Reflect(Reflector& r) {
    r("enabled", enabled);
    r("size", size);
}

void ParticleSettings::VelocityOverLifetime::Reflect(Reflector& r) {
    r("enabled", enabled);
    r("linear", linear);
    ReflectEnumName(r, "space", space, kSpaceNames);
}

void ParticleSettings::RotationOverLifetime::Reflect(Reflector& r) {
    r("enabled", enabled);
    r("angularVelocity", angularVelocity);
}

void ParticleSettings::Renderer::Reflect(Reflector& r) {
    r("sprite", sprite);
    ReflectEnumName(r, "blend", blend, kBlendNames);
    r("sortingOrder", sortingOrder);
}

void ParticleSettings::Reflect(Reflector& r) {
    r("main", main);
    r("emission", emission);
    r("shape", shape);
    r("colorOverLifetime", colorOverLifetime);
    r("sizeOverLifetime", sizeOverLifetime);
    r("velocityOverLifetime", velocityOverLifetime);
    r("rotationOverLifetime", rotationOverLifetime);
    r("renderer", renderer);
}

}  // namespace eng
