/*
 * Checks the two curves that shape a sound over time: Sweep, which moves a value from one end to
 * the other, and Adsr, which gives the loudness of a note held for a gate time. Both are pure
 * functions of time, so the tests simply ask for values at chosen moments, including before the
 * start and after the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/Adsr.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sweep.h"

using eng::synth::Adsr;
using eng::synth::Signal;
using eng::synth::Sweep;

TEST(Sweep, EndsHoldAndExponentialMidpointIsGeometric) {
    Sweep e = Sweep::Exp(100.0f, 400.0f, 1.0f);
    EXPECT_FLOAT_EQ(e.At(0.0, 5.0), 100.0f);
    // The geometric middle of 100 and 400 is sqrt(100 * 400) = 200, where a linear sweep would
    // give 250.
    EXPECT_NEAR(e.At(0.5, 5.0), 200.0f, 0.01f);
    EXPECT_FLOAT_EQ(e.At(3.0, 5.0), 400.0f);   // holds after its own time
    Sweep l = Sweep::Lin(100.0f, 400.0f);      // no time of its own: spans the sound
    EXPECT_NEAR(l.At(2.5, 5.0), 250.0f, 0.01f);
    EXPECT_FLOAT_EQ(l.At(-1.0, 5.0), 100.0f);
}

TEST(Sweep, ExponentialThroughZeroFallsBackToLinear) {
    // An exponential curve multiplies by a ratio, and there is none from zero, so the linear
    // middle 1.5 is expected.
    Sweep s = Sweep::Exp(0.0f, 3.0f, 1.0f);
    EXPECT_NEAR(s.At(0.5, 1.0), 1.5f, 1e-5f);
    EXPECT_TRUE(std::isfinite(s.At(0.5, 1.0)));
}

TEST(Adsr, ShapeThroughItsStages) {
    Adsr a{0.01f, 0.1f, 0.5f, 0.2f};
    const double gate = 0.5;
    EXPECT_FLOAT_EQ(a.At(0.0, gate), 0.0f);
    EXPECT_NEAR(a.At(0.005, gate), 0.5f, 1e-4f);
    EXPECT_NEAR(a.At(0.01, gate), 1.0f, 1e-4f);
    EXPECT_NEAR(a.At(0.3, gate), 0.5f, 1e-4f);
    // Half of the 0.2 s release is left, and 0.5 squared is 0.25, applied to the sustain level of
    // 0.5.
    EXPECT_NEAR(a.At(0.5 + 0.1, gate), 0.5f * 0.25f, 1e-4f);   // half-way through the squared release
    EXPECT_FLOAT_EQ(a.At(0.71, gate), 0.0f);
    EXPECT_NEAR(a.Length(gate), 0.7, 1e-6);
}

TEST(Adsr, NoStepAnywhereEvenWhenTheGateClosesMidAttack) {
    const Adsr cases[] = {{0.01f, 0.1f, 0.5f, 0.05f}, {0.2f, 0.0f, 1.0f, 0.05f}, Adsr::Perc(0.002f, 0.1f)};
    for (const Adsr& a : cases) {
        const double gate = 0.1;   // closes inside the slow attack of the second case
        float previous = 0.0f, worst = 0.0f;
        for (int i = 0; i <= Signal::kRate / 2; ++i) {
            float v = a.At(static_cast<double>(i) / Signal::kRate, gate);
            // In the second case the gate closes with the level at about 0.5. A release that
            // started from the sustain level of 1 would show up here as a jump of half the range.
            worst = std::fmax(worst, std::fabs(v - previous));
            previous = v;
        }
        EXPECT_LT(worst, 0.02f);
        EXPECT_EQ(previous, 0.0f);
    }
}
