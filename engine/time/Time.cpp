/*
 * Advances the engine's clocks and serves them through static accessors, which read the instance
 * constructed last. BeginFrame moves real, unscaled and scaled time; NextPhysicsStep then returns
 * true once per fixed step until fixed time has caught up with scaled time.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {
Time* gTime = nullptr;
}

Time::Time() { gTime = this; }
Time::~Time() {
    // Destroying an older instance must not unset a newer one.
    if (gTime == this) gTime = nullptr;
}
Time& Time::Current() {
    assert(gTime && "no engine is running");
    return *gTime;
}

float Time::deltaTime() { return static_cast<float>(Current().delta()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Current().unscaledDelta_); }
double Time::time() { return Current().time_; }
double Time::unscaledTime() { return Current().unscaledTime_; }
double Time::realtimeSinceStartup() { return Current().realtime_; }
float Time::timeScale() { return Current().scale_; }
void Time::setTimeScale(float scale) { Current().setScale(scale); }
uint64_t Time::frameCount() { return Current().frameCount_; }
int Time::targetFrameRate() { return Current().targetFps_; }
void Time::setTargetFrameRate(int fps) { Current().targetFps_ = fps; }

void Time::BeginFrame(double realSeconds) {
    inFrame_ = true;
    if (realSeconds < 0) realSeconds = 0;
    realtime_ += realSeconds;
    // A 2 s hitch adds 2 s to real time but only 1/3 s here, which limits the catch-up to 16 or 17
    // physics steps at scale 1.
    unscaledDelta_ = std::min(realSeconds, kMaxDeltaTime);
    delta_ = unscaledDelta_ * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
}

bool Time::NextPhysicsStep() {
    // A small tolerance keeps 0.02-second steps from slipping a frame through rounding.
    if (fixedTime_ + kFixedDeltaTime <= time_ + 1e-9) {
        fixedTime_ += kFixedDeltaTime;
        return true;
    }
    return false;
}

}  // namespace eng
