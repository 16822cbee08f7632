#pragma once
// The headless backend: no window, simulated sound voices; a fixed frame time, a settable wall clock,
// scripted app events and the assets read from a directory. Every test and the headless runner use it.
#include <string>
#include <vector>

#include "engine/app/PlatformServices.h"

namespace eng {

class FakeWallClock;
class ScriptedAppEvents;
class ScriptedInput;

struct HeadlessOptions {
    double frameTime = 1.0 / 60.0;
    Vec2i screen{1080, 1920};
    std::string assetRoot;        // empty: the source tree's assets/
    std::string dataDir;          // empty: preferences kept in memory
    int64_t wallClockUnix = 1797465600;   // 2026-12-17T00:00:00Z
    int utcOffsetSeconds = 7 * 3600;
    int languageCode = 10;
};

// Pieces of a headless platform a test or the runner drives directly.
struct HeadlessControls {
    FakeWallClock* wallClock = nullptr;
    ScriptedAppEvents* appEvents = nullptr;
    ScriptedInput* input = nullptr;  // touches and mouse actions, applied at the next input step
};

PlatformServices MakeHeadlessPlatform(const HeadlessOptions& options, HeadlessControls* controls = nullptr);

// App events pushed by a test: Background() and Foreground() of a phone, a quit.
class ScriptedAppEvents final : public IAppEvents {
public:
    void Push(AppEventKind kind) { queue_.push_back(kind); }
    void Poll(std::vector<AppEventKind>& out) override {
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }
private:
    std::vector<AppEventKind> queue_;
};

// A frame clock that always reports the same frame time.
class FixedFrameClock final : public IFrameClock {
public:
    explicit FixedFrameClock(double seconds) : seconds_(seconds) {}
    double NextFrameSeconds() override { return seconds_; }
    void SetFrameTime(double seconds) { seconds_ = seconds; }
private:
    double seconds_;
};

// Draws nothing; the engine skips its render step.
class NullRenderBackend final : public IRenderBackend {
public:
    explicit NullRenderBackend(Vec2i size) : size_(size) {}
    Vec2i ScreenSize() const override { return size_; }
    void Begin(Color) override {}
    void Present() override {}
    bool IsNull() const override { return true; }
private:
    Vec2i size_;
};

}  // namespace eng
