#pragma once
// Everything that makes one particle effect look the way it does, as a plain value: copying it from one
// system to another (`target.settings = source.settings`) makes the target a copy of the source's look,
// which lets a few pooled effect items show any impact or explosion.
//
// Conventions: 2D in the x-y plane of the system's node; "forward" is the node's local +y; angles in
// degrees, positive counter-clockwise; lengths in world units before the node's scale; seconds of the
// system's clock (scaled frame time, or real time when main.realTime is set).
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/particles/ColorRange.h"
#include "engine/particles/FloatRange.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleCurve.h"
#include "engine/particles/ParticleGradient.h"
#include "engine/reflect/Reflector.h"

namespace eng {

// Where live particles are kept: moving with the node (Local), or left where they were born (World).
enum class ParticleSpace { Local, World };
// The area new particles start in. Circle: a disc (or ring, or arc of one), moving outwards. Edge: a line
// along local x from -radius to +radius, moving forward. Cone: a base along local x, moving forward and
// spread outwards up to `angle`. Box: a rectangle of boxSize, moving forward.
enum class ParticleShapeKind { Circle, Edge, Cone, Box };
// How the renderer blends particle sprites over the scene.
enum class ParticleBlend { Alpha, Additive };

struct ParticleSettings {
    // Timing, and the start values each new particle draws between their bounds.
    struct Main {
        float duration = 5;               // seconds of one cycle
        bool looping = true;              // start another cycle at the end of one
        float startDelay = 0;             // seconds from Play to the first emission
        FloatRange startLifetime = FloatRange::Constant(5);  // seconds
        FloatRange startSpeed = FloatRange::Constant(5);     // units per second along the start direction
        FloatRange startSize = FloatRange::Constant(1);      // units
        float startSizeXMultiplier = 1;   // width = size * X multiplier
        float startSizeYMultiplier = 1;   // height = size * Y multiplier
        FloatRange startRotation = FloatRange::Constant(0);  // degrees
        ColorRange startColor;
        float gravity = 0;                // downward acceleration, units per second squared (world -y)
        ParticleSpace simulationSpace = ParticleSpace::Local;
        bool realTime = false;            // runs on real time, so it plays while the game is frozen
        int maxParticles = 1000;          // live particles at most; emission waits for room
        bool playOnAwake = true;          // plays whenever its object becomes active
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // When particles are born: a steady rate and timed bursts.
    struct Emission {
        bool enabled = true;              // off: nothing is born, playback carries on
        float rateOverTime = 10;          // particles per second, spread evenly
        std::vector<ParticleBurst> bursts;
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // Where new particles start and which way they move.
    struct Shape {
        bool enabled = true;              // off: every particle starts at the centre moving forward
        ParticleShapeKind kind = ParticleShapeKind::Cone;
        float radius = 1;                 // circle radius, half the edge or cone base
        float radiusThickness = 1;        // share of the radius filled, from the rim inwards (0: the rim only)
        float angle = 25;                 // cone: half the spread, degrees
        float arc = 360;                  // circle: the arc used, degrees counter-clockwise from local +x
        Vec2 boxSize{1, 1};               // box: width and height
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // Colour change over each particle's life.
    struct ColorOverLifetime {
        bool enabled = false;             // off: the start colour throughout
        ParticleGradient color;           // multiplies the start colour
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // Size change over each particle's life.
    struct SizeOverLifetime {
        bool enabled = false;             // off: the start size throughout
        ParticleCurve size;               // multiplies the start size
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // A steady drift added to each particle's motion.
    struct VelocityOverLifetime {
        bool enabled = false;             // off: no drift
        Vec2 linear;                      // units per second added to each particle's motion
        ParticleSpace space = ParticleSpace::Local;  // axes of `linear`
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // Spin over each particle's life.
    struct RotationOverLifetime {
        bool enabled = false;             // off: particles keep their start rotation
        FloatRange angularVelocity;       // degrees per second, drawn per particle
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };
    // How the particles are drawn.
    struct Renderer {
        std::string sprite;               // sprite name in the sprite catalogue
        ParticleBlend blend = ParticleBlend::Alpha;
        int sortingOrder = 0;             // higher draws later, over lower
        void Reflect(Reflector& r);  // the fields above, enumerations as words
    };

    Main main;                                  // timing and start values
    Emission emission;                          // births
    Shape shape;                                // start positions and directions
    ColorOverLifetime colorOverLifetime;        // fading and tinting
    SizeOverLifetime sizeOverLifetime;          // growing and shrinking
    VelocityOverLifetime velocityOverLifetime;  // drift
    RotationOverLifetime rotationOverLifetime;  // spin
    Renderer renderer;                          // sprite, blend and order

    // Every module, in the order above; each module reads and writes its own fields.
    void Reflect(Reflector& r);
};

}  // namespace eng
