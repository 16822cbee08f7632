#pragma once
// Easing curves for interface motion: a progress a in 0..1 in, an eased progress out.
namespace orbitwing {

class Interpolation {
public:
    virtual ~Interpolation() = default;
    // The eased progress for a in 0..1.
    virtual float Apply(float a) const = 0;
    // start + (end - start) x the eased progress.
    float Apply(float start, float end, float a) const { return start + (end - start) * Apply(a); }

    class Swing;       // overshoot at both ends
    class SwingOut;    // overshoot at the end
    class Elastic;     // wobble at both ends
    class ElasticIn;   // wobble at the start
    class ElasticOut;  // wobble at the end

protected:
    constexpr Interpolation() = default;  // only the kinds are made
};

// Backs off, overshoots and settles, on both ends; `scale` sets how far.
class Interpolation::Swing : public Interpolation {
public:
    explicit constexpr Swing(float scale) : scale(scale * 2) {}
    float Apply(float a) const override;
    using Interpolation::Apply;  // keeps the (start, end, a) form visible
    const float scale;  // twice the configured scale, as the curve uses it
};

// Overshoots and settles at the end only.
class Interpolation::SwingOut : public Interpolation {
public:
    explicit constexpr SwingOut(float scale) : scale(scale) {}
    float Apply(float a) const override;
    using Interpolation::Apply;  // keeps the (start, end, a) form visible
    const float scale;  // how far it overshoots
};

// A decaying wobble on both ends: `value` ^ (`power` x ...) is the envelope, `bounces` the half-waves.
class Interpolation::Elastic : public Interpolation {
public:
    constexpr Elastic(float value, float power, int bounces, float scale)
        : value(value), power(power), scale(scale), bounces(static_cast<float>(bounces) * 3.1415927f *
                                                            (bounces % 2 == 0 ? 1.0f : -1.0f)) {}
    float Apply(float a) const override;
    using Interpolation::Apply;  // keeps the (start, end, a) form visible
    const float value;    // base of the decaying envelope
    const float power;    // steepness of the envelope
    const float scale;    // height of the wobble
    const float bounces;  // bounces x pi, negated for an odd count
};

// The wobble at the start only; reaches 1 from a = 0.99.
class Interpolation::ElasticIn : public Interpolation::Elastic {
public:
    constexpr ElasticIn(float value, float power, int bounces, float scale) : Elastic(value, power, bounces, scale) {}
    float Apply(float a) const override;
    using Interpolation::Apply;  // keeps the (start, end, a) form visible
};

// The wobble at the end only; exactly 0 at a = 0.
class Interpolation::ElasticOut : public Interpolation::Elastic {
public:
    constexpr ElasticOut(float value, float power, int bounces, float scale) : Elastic(value, power, bounces, scale) {}
    float Apply(float a) const override;
    using Interpolation::Apply;  // keeps the (start, end, a) form visible
};

}  // namespace orbitwing
