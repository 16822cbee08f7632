/*
 * Runs an engine on a headless platform that advances only when a method here ticks it. Touches
 * and app events are queued through the shared controls first, and a tick follows to let the
 * engine take them in.
 */
#include "engine/testing/TestHost.h"

#include <cmath>

#include "engine/time/Time.h"

namespace eng::test {
namespace {
constexpr int64_t kTestFinger = 1;  // the finger of Tap and Drag
}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    HeadlessOptions h;
    h.frameTime = options_.frameTime;
    h.screen = options_.screen;
    h.assetRoot = options_.assetRoot;
    h.dataDir = options_.dataDir;
    h.wallClockUnix = options_.wallClockUnix;
    h.utcOffsetSeconds = options_.utcOffsetSeconds;
    h.languageCode = options_.languageCode;
    engine_ = std::make_unique<Engine>(MakeHeadlessPlatform(h, &controls_));
}

Host::~Host() = default;

void Host::Frame(int n) {
    for (int i = 0; i < n; ++i) engine_->Tick();
}

// The 1e-9 keeps rounding from adding a tick: 0.5 s at 1/60 gives 30 even if the quotient lands
// just above 30.
void Host::Seconds(double s) { Frame(static_cast<int>(std::ceil(s / options_.frameTime - 1e-9))); }

bool Host::Until(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine_->Tick();
    }
    // Checks once more so that the effect of the last tick counts.
    return pred();
}

void Host::Tap(Vec2 screen) {
    input().TouchBegin(kTestFinger, screen);
    Frame();
    input().TouchEnd(kTestFinger);
    Frame();
}

void Host::Drag(Vec2 from, Vec2 to, int frames) {
    input().TouchBegin(kTestFinger, from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the finger moves to 0.25, 0.5, 0.75 and 1 of the way, ending exactly on
        // the target.
        input().TouchMove(kTestFinger, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    input().TouchEnd(kTestFinger);
    Frame();
}

void Host::PushAppEvent(AppEventKind kind) { controls_.appEvents->Push(kind); }

void Host::Background(double seconds) {
    PushAppEvent(AppEventKind::Pause);
    PushAppEvent(AppEventKind::FocusLost);
    Frame();
    // Added between the two ticks, after the pause events had their frame.
    engine_->time().AddRealTime(seconds);
    PushAppEvent(AppEventKind::Resume);
    PushAppEvent(AppEventKind::FocusGained);
    Frame();
}

}  // namespace eng::test
