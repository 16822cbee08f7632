#pragma once
// A headless engine for tests: fixed frame time, test assets, settable wall clock, scripted app events.
//
//   eng::test::Host host;                 // engine is current while host lives
//   auto& n = eng::Node::Create("x");
//   host.Frame(3);
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/ScriptedInput.h"

namespace eng::test {

struct HostOptions {
    double frameTime = 1.0 / 60.0;
    Vec2i screen{1080, 1920};
    std::string assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/testdata/assets";
    std::string dataDir;                  // empty: memory preferences
    int64_t wallClockUnix = 1797465600;   // 2026-12-17T00:00:00Z
    int utcOffsetSeconds = 7 * 3600;
    int languageCode = 10;
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Engine& engine() { return *engine_; }
    double frameTime() const { return options_.frameTime; }

    void Frame(int n = 1);                                           // n ticks
    void Seconds(double s);                                          // ceil(s / frameTime) ticks
    bool Until(const std::function<bool()>& pred, int maxFrames = 100000);  // ticks until pred holds
    // The app goes to the background for `seconds` of real time, with no frames, then comes back.
    void Background(double seconds);
    void PushAppEvent(AppEventKind kind);
    FakeWallClock& wallClock() { return *controls_.wallClock; }
    ScriptedInput& input() { return *controls_.input; }  // applied at the next frame's input step
    // A finger touching at a screen point and lifting: one frame down, one frame up.
    void Tap(Vec2 screen);
    // A finger touching at `from`, moving to `to` in even steps over `frames` frames and lifting there.
    void Drag(Vec2 from, Vec2 to, int frames);
    IPrefsStore& prefs() { return *engine_->platform().prefs; }

private:
    HostOptions options_;
    HeadlessControls controls_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng::test
