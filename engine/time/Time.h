#pragma once
// The engine's clocks for the current frame: scaled frame time (stops at time scale 0), unscaled
// frame time, real time since start (never clamped, keeps running in the background) and the fixed
// physics step. Read through the static accessors; the Engine advances them once per frame.
#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    // Static facade over the running engine's clocks.
    static float deltaTime();            // scaled; the fixed step inside physics steps
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static double time();                // scaled time since start
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static Time& Current();

    // Advances the clocks by one frame of realSeconds.
    void BeginFrame(double realSeconds);
    // Real time passing without frames (the app in the background).
    void AddRealTime(double seconds) { realtime_ += seconds; }
    bool NextPhysicsStep();              // true while a fixed step is due; advances fixedTime
    void SetInPhysicsStep(bool inStep) { inFixed_ = inStep; }
    void EndFrame() { ++frameCount_; inFrame_ = false; }
    // True between the start of a frame and its end; false between frames (test set-up, boot).
    bool insideFrame() const { return inFrame_; }

    double delta() const { return inFixed_ ? kFixedDeltaTime : delta_; }
    double unscaledDelta() const { return unscaledDelta_; }
    double scaledTime() const { return time_; }
    double unscaled() const { return unscaledTime_; }
    double realtime() const { return realtime_; }
    double fixedTime() const { return fixedTime_; }
    float scale() const { return scale_; }
    void setScale(float s) { scale_ = s < 0 ? 0 : s; }
    uint64_t frames() const { return frameCount_; }
    int targetFps() const { return targetFps_; }
    void setTargetFps(int fps) { targetFps_ = fps; }

    Time();
    ~Time();
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

private:
    double delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, unscaledTime_ = 0, realtime_ = 0, fixedTime_ = 0;
    float scale_ = 1;
    bool inFixed_ = false;
    bool inFrame_ = false;
    uint64_t frameCount_ = 0;
    int targetFps_ = 60;
};

}  // namespace eng
