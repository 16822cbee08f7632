// The fixed order of one frame, every step Engine::Tick lists: app events, clocks, main-thread work, scene
// activation, first-run hooks, physics steps, input, updates, routines, engine hooks, sound voices, late
// updates, drawing, end of frame, deferred destroys.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/audio/SimAudioBackend.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/input/Input.h"
#include "engine/object/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/time/Time.h"
#include "tests/engine/TestTracer.h"

namespace {

// Shared by the probe and the frame hooks, so the position of an entry tells which phase ran
// first. Tests clear it before the frame they examine.
std::vector<std::string> gOrder;

// Writes one word per callback. The three routines loop forever and wait before they write, so
// each entry marks a resumption and not the start of the routine.
class Probe : public eng::Behaviour {
public:
    void OnStart() override {
        gOrder.push_back("start");
        StartRoutine(Frames());
        StartRoutine(EndOfFrames());
        StartRoutine(Steps());
    }
    void OnFixedUpdate() override { gOrder.push_back("fixed"); }
    void OnUpdate() override { gOrder.push_back("update"); }
    void OnLateUpdate() override { gOrder.push_back("late"); }
    void OnDestroy() override { gOrder.push_back("destroy"); }
    // This entry appears in neither expected list: the wait begins in the first frame and is due
    // in the second, but the node is destroyed before that one runs.
    eng::Routine Frames() {
        for (;;) {
            co_await eng::wait::NextFrame{};
            gOrder.push_back("routine");
        }
    }
    eng::Routine EndOfFrames() {
        for (;;) {
            co_await eng::wait::EndOfFrame{};
            gOrder.push_back("endOfFrame");
        }
    }
    eng::Routine Steps() {
        for (;;) {
            co_await eng::wait::PhysicsStep{};
            gOrder.push_back("stepRoutine");
        }
    }
};

TEST(FrameOrder, PhasesRunInTheFixedOrder) {
    // 1/40 s frames: the first frame has one 0.02 s physics step due.
    eng::test::Host host({.frameTime = 1.0 / 40});
    auto& engine = host.engine();
    engine.AddFrameHook(eng::FramePhase::AfterRoutines, [] { gOrder.push_back("tweens"); });
    engine.AddFrameHook(eng::FramePhase::Animation, [] { gOrder.push_back("animation"); });
    engine.AddFrameHook(eng::FramePhase::AfterFrame, [] { gOrder.push_back("afterFrame"); });
    auto& probe = eng::Node::Create("p").AddComponent<Probe>();
    // Drops whatever creating the node may have recorded, so the list holds exactly one frame.
    gOrder.clear();
    host.Frame();
    EXPECT_EQ(gOrder, (std::vector<std::string>{"start", "fixed", "stepRoutine", "update", "tweens", "animation",
                                                "late", "endOfFrame", "afterFrame"}));
    gOrder.clear();
    // The node is marked before the frame, so its updates and routines no longer run, yet
    // OnDestroy waits for the end of the frame, after the animation hook and before afterFrame.
    eng::Destroy(probe.node());
    host.Frame();
    EXPECT_EQ(gOrder, (std::vector<std::string>{"tweens", "animation", "destroy", "afterFrame"}));
}

// A screen that keeps no pixels but says when a frame is drawn.
class RecordingRender final : public eng::IRenderBackend {
public:
    eng::Vec2i ScreenSize() const override { return {1080, 1920}; }
    void Begin(eng::Color) override { enginetest::Trace().push_back("draw:begin"); }
    void Present() override { enginetest::Trace().push_back("draw:present"); }
};

// Headless sound voices that say when the engine advances them.
class RecordingAudio final : public eng::IAudioBackend {
public:
    // Everything is forwarded to the simulated backend, so sound behaves as it does there and only
    // the moment of Advance is recorded.
    bool WantsSamples() const override { return sim.WantsSamples(); }
    eng::ClipId Load(const eng::synth::PcmBuffer& pcm, double s) override { return sim.Load(pcm, s); }
    eng::ClipId LoadEncoded(std::span<const uint8_t> b, double s) override { return sim.LoadEncoded(b, s); }
    eng::VoiceId Play(eng::ClipId c, float v, bool loop) override { return sim.Play(c, v, loop); }
    void SetVolume(eng::VoiceId v, float volume) override { sim.SetVolume(v, volume); }
    void SetLoop(eng::VoiceId v, bool loop) override { sim.SetLoop(v, loop); }
    void Stop(eng::VoiceId v) override { sim.Stop(v); }
    bool IsPlaying(eng::VoiceId v) const override { return sim.IsPlaying(v); }
    void Advance(double s) override {
        enginetest::Trace().push_back("voices");
        sim.Advance(s);
    }
    eng::SimAudioBackend sim;
};

// Kept across loads; tells which frame steps have seen the app event and the finger.
class StepProbe : public eng::Behaviour {
public:
    void OnAppPause(bool) override { enginetest::Trace().push_back("appPause"); }
    // The touch count goes into the entry because it changes only when the engine reads input,
    // which shows on which side of that step a callback ran.
    void OnFixedUpdate() override { enginetest::Trace().push_back(Touches("fixed")); }
    void OnUpdate() override { enginetest::Trace().push_back(Touches("update")); }
    static std::string Touches(const char* step) { return std::string(step) + ":touches=" + std::to_string(eng::Input::touchCount()); }
};

TEST(FrameOrder, TheStepsBeforeTheUpdatesAndTheDrawingRunInTheListedOrder) {
    eng::HeadlessOptions options;
    // The first frame collects 0.025 s, runs one step and keeps 0.005 s. The second then has 0.03
    // s, again enough for one step but not two.
    options.frameTime = 1.0 / 40;  // one 0.02 s physics step in each of the first frames
    options.assetRoot = std::string(ORBITWING_SOURCE_ROOT) + "/testdata/assets";
    eng::HeadlessControls controls;
    // The controls keep a way to reach the event and input sources after the services have been
    // moved into the engine.
    eng::PlatformServices services = eng::MakeHeadlessPlatform(options, &controls);
    // Replaced before the move, since the engine takes over the whole set of services on
    // construction.
    services.render = std::make_unique<RecordingRender>();
    services.audio = std::make_unique<RecordingAudio>();
    eng::Engine engine(std::move(services));
    auto& trace = enginetest::Trace();
    engine.AddFrameHook(eng::FramePhase::AfterRoutines, [&] { trace.push_back("afterRoutines"); });
    engine.AddFrameHook(eng::FramePhase::Animation, [&] { trace.push_back("animation"); });
    engine.AddFrameHook(eng::FramePhase::BeforeRender, [&] { trace.push_back("beforeRender"); });
    engine.AddFrameHook(eng::FramePhase::Render, [&] { trace.push_back("draw"); });
    engine.AddFrameHook(eng::FramePhase::AfterFrame, [&] { trace.push_back("afterFrame"); });
    eng::Node& probe = eng::Node::Create("Probe");
    probe.AddComponent<StepProbe>();
    // The load replaces the active scene, which would otherwise take the probe with it before the
    // examined frame.
    eng::KeepAcrossLoads(probe);
    engine.scenes().LoadAsync("Battle");
    engine.Tick();  // the scene file is read; it replaces the active scene in the next frame

    // Discards the entries of the first tick, so the comparison covers only the frame that
    // activates the scene.
    trace.clear();
    // The event, the posted work and the touch are only queued here; each takes effect when the
    // next tick reaches its step.
    controls.appEvents->Push(eng::AppEventKind::Pause);
    engine.mainThread().Post([&] { trace.push_back("mainThread"); });
    controls.input->TouchBegin(0, {540, 400});
    engine.Tick();
    // The numbers on the right are positions in the engine's list of steps. Steps 2, 9 and 14
    // leave no entry: advancing the clocks records nothing, and no routine runs here. The touch
    // was queued before the tick, yet the physics callbacks still see 0 touches because input is
    // read after them.
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "appPause", "mainThread",                     // 1, 3
                         "battle:Create", "battle:Enable",             // 4: the loaded scene's objects
                         "battle:Start",                               // 5
                         "fixed:touches=0", "battle:Fixed",            // 6, before the input is read
                         "update:touches=1", "battle:Update",          // 7, 8
                         "afterRoutines", "voices", "animation",       // 10, 11
                         "battle:Late",                                // 12
                         "beforeRender", "draw:begin", "draw", "draw:present",  // 13
                         "afterFrame"}));                              // 15
}

TEST(FrameOrder, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
    struct Counter : eng::Behaviour {
        int steps = 0;
        void OnFixedUpdate() override {
            ++steps;
            // Inside a physics step, deltaTime gives the fixed step length and not the length of
            // the frame.
            EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.02f);
        }
    };
    eng::test::Host host;
    auto& c = eng::Node::Create("c").AddComponent<Counter>();
    host.Seconds(1.0);
    // One second of frames at scale 1 holds 50 steps of 0.02 s. At scale 0 no scaled time builds
    // up, so the next second adds none.
    EXPECT_EQ(c.steps, 50);
    eng::Time::setTimeScale(0);
    host.Seconds(1.0);
    EXPECT_EQ(c.steps, 50);
}

TEST(FrameOrder, LongFramesAreClampedButRealTimeIsNot) {
    eng::test::Host host({.frameTime = 1.0});
    host.Frame();
    // The one-second frame is cut to a third of a second for game time, which limits how much a
    // stall can move in one update, while real time still counts the full second.
    EXPECT_NEAR(eng::Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(eng::Time::realtimeSinceStartup(), 1.0);
}

}  // namespace

#include "engine/app/WallClock.h"
#include "engine/backend/headless/FakeWallClock.h"

namespace {

TEST(WallClock, GameReadsTheClockTheHostSets) {
    eng::test::Host host({.wallClockUnix = 1797465600 + 17 * 3600, .utcOffsetSeconds = 7 * 3600});
    // 17:00 UTC on the 17th is already the 18th at +07:00.
    EXPECT_EQ(eng::WallClock::Today().ToIso8601(), "2026-12-18T00:00:00+07:00");
    // Moves the same clock the game reads: 17 hours plus 3600 s makes 18 hours past the base time.
    host.wallClock().Advance(3600);
    EXPECT_EQ(eng::WallClock::UnixNow(), 1797465600 + 18 * 3600);
}

}  // namespace
