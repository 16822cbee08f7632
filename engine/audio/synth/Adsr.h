#pragma once
// Amplitude envelope: linear attack, then curved decay to the sustain level while the gate is held,
// then a curved release. The curves are squared ramps: they sound like natural decays and still end at
// exactly zero, so a note never leaves a step behind.

namespace eng::synth {

struct Adsr {
    float attack = 0.002f;   // seconds
    float decay = 0.0f;      // seconds
    float sustain = 1.0f;    // level 0..1
    float release = 0.01f;   // seconds after the gate closes

    // A percussive shape: attack, then a decay to silence inside the gate.
    static Adsr Perc(float attackSeconds, float decaySeconds) { return {attackSeconds, decaySeconds, 0.0f, 0.005f}; }

    // Level t seconds after the note starts, for a gate held gate seconds.
    float At(double t, double gate) const {
        if (t < 0.0) return 0.0f;
        if (t < gate) return Held(t);
        double r = t - gate;
        if (r >= release) return 0.0f;
        double x = 1.0 - r / release;
        return static_cast<float>(Held(gate) * x * x);
    }

    // Seconds the note sounds for a given gate.
    double Length(double gate) const { return gate + release; }

private:
    double Held(double t) const {
        if (t < attack) return t / attack;
        double d = t - attack;
        if (d < decay) {
            double x = 1.0 - d / decay;
            return sustain + (1.0 - sustain) * x * x;
        }
        return sustain;
    }
};

}  // namespace eng::synth
