/*
 * Builds the engine's systems, runs them frame by frame and tears them down in a set order. The
 * constructor registers tweens, animation and drawing as frame hooks, so Tick reaches those
 * through RunHooks and calls the other systems directly. Clocks advance early in the frame because
 * physics, tweens, animation and audio all read the time set there. Run repeats Tick until a quit
 * is requested, and once Shutdown has emptied the world Tick does nothing.
 */
#include "engine/app/Engine.h"

#include <cassert>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/StaticResets.h"
#include "engine/assets/AssetDb.h"
#include "engine/audio/AudioClips.h"
#include "engine/base/Log.h"
#include "engine/input/InputState.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/physics2d/CollisionWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(PlatformServices services) : services_(std::move(services)) {
    assert(!gEngine && "one engine at a time");
    // From here Current() answers, but the systems it hands out exist only once the lines below
    // have built them.
    gEngine = this;
    StaticResets::RunAll();
    renderSystem_ = std::make_unique<RenderSystem>(services_.render.get());
    time_ = std::make_unique<Time>();
    routines_ = std::make_unique<RoutineScheduler>(*time_);
    assets_ = std::make_unique<AssetDb>(services_.files.get());
    collisions_ = std::make_unique<CollisionWorld>();
    input_ = std::make_unique<InputState>();
    particles_ = std::make_unique<ParticleWorld>();
    audioClips_ = std::make_unique<AudioClips>(services_.audio.get());
    world_ = std::make_unique<World>();
    scenes_ = std::make_unique<SceneManager>(*world_);
    tweens_ = std::make_unique<TweenManager>();
    animation_ = std::make_unique<AnimationSystem>();
    // Registered here, before a caller can add hooks of its own, so these three come first in
    // their phases.
    AddFrameHook(FramePhase::AfterRoutines, [this] { tweens_->Step(time_->delta(), time_->unscaledDelta()); });
    AddFrameHook(FramePhase::Animation, [this] { animation_->Advance(time_->delta(), time_->unscaledDelta()); });
    AddFrameHook(FramePhase::Render, [this] { renderSystem_->Render(); });
}

Engine::~Engine() {
    // Objects are destroyed while every system still exists, since colliders and renderers leave
    // their systems as they go.
    Shutdown();
    scenes_.reset();
    world_.reset();
    renderSystem_.reset();
    collisions_.reset();
    input_.reset();
    animation_.reset();
    tweens_.reset();
    audioClips_.reset();
    particles_.reset();
    routines_.reset();
    assets_.reset();
    time_.reset();
    // Cleared last, so Current() still answers while the systems are being destroyed.
    if (gEngine == this) gEngine = nullptr;
}

Engine& Engine::Current() {
    assert(gEngine && "no engine is running");
    return *gEngine;
}
bool Engine::HasCurrent() { return gEngine != nullptr; }

void Engine::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    hooks_[static_cast<int>(phase)].push_back(std::move(fn));
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i]();
}

void Engine::HandleAppEvents() {
    if (!services_.appEvents) return;
    // Poll appends, so last frame's events must go first or they would be handled twice.
    appEvents_.clear();
    services_.appEvents->Poll(appEvents_);
    for (AppEventKind e : appEvents_) {
        switch (e) {
            // Only sets a flag: the current frame runs to its end and Run stops before the next
            // one.
            case AppEventKind::Quit: quitRequested_ = true; break;
            case AppEventKind::Pause: world_->BroadcastAppPause(true); break;
            case AppEventKind::Resume: world_->BroadcastAppPause(false); break;
            case AppEventKind::FocusGained: world_->BroadcastAppFocus(true); break;
            case AppEventKind::FocusLost: world_->BroadcastAppFocus(false); break;
        }
    }
}

void Engine::Tick() {
    if (shutDown_) return;
    HandleAppEvents();
    AdvanceClocks();
    RunMainThreadWork();
    ActivateLoadedScenes();
    RunFirstRunHooks();
    StepPhysics();
    ReadInput();
    RunUpdates();
    ResumeRoutines();
    RunAfterRoutineHooks();
    AdvanceAnimation();
    RunLateUpdates();
    Render();
    ResumeEndOfFrame();
    EndFrame();
}

void Engine::AdvanceClocks() {
    // Without a frame clock each frame counts as 1/60 s.
    time_->BeginFrame(services_.frameClock ? services_.frameClock->NextFrameSeconds() : 1.0 / 60.0);
}

void Engine::RunMainThreadWork() { mainThread_.RunPending(); }

void Engine::ActivateLoadedScenes() { scenes_->Process(); }

void Engine::RunFirstRunHooks() { world_->RunPendingStarts(); }

void Engine::StepPhysics() {
    // Runs once for each step that is due, which may be none in a short frame.
    while (time_->NextPhysicsStep()) {
        time_->SetInPhysicsStep(true);
        // Repeated in each step so that an object created in an earlier one gets its first-run
        // hook before its first fixed update.
        world_->RunPendingStarts();
        world_->DispatchFixedUpdate();
        routines_->ResumePhysicsStep();
        time_->SetInPhysicsStep(false);
    }
}

void Engine::ReadInput() {
    rawInput_.Clear();
    if (services_.input) services_.input->Poll(rawInput_);
    // Sampled even without an input source; the cleared frame then reads as no input.
    input_->Sample(rawInput_);
}

void Engine::RunUpdates() {
    // Catches objects created since the earlier first-run pass, for instance in a fixed update,
    // before their first update.
    world_->RunPendingStarts();
    world_->DispatchUpdate();
}

void Engine::ResumeRoutines() { routines_->ResumeFrame(); }

void Engine::RunAfterRoutineHooks() { RunHooks(FramePhase::AfterRoutines); }

void Engine::AdvanceAnimation() {
    // Particles on their own clocks; voices on real time, which the time scale never stops.
    particles_->Step(static_cast<float>(time_->delta()), static_cast<float>(time_->unscaledDelta()));
    // Advances by the difference from the last stored real time: from 10.00 to 10.02 the voices
    // move 0.02 s.
    if (services_.audio) services_.audio->Advance(time_->realtime() - audioRealtime_);
    audioRealtime_ = time_->realtime();
    RunHooks(FramePhase::Animation);
}

void Engine::RunLateUpdates() { world_->DispatchLateUpdate(); }

void Engine::Render() {
    RunHooks(FramePhase::BeforeRender);
    if (!services_.render || services_.render->IsNull()) return;
    services_.render->Begin(clearColor);
    RunHooks(FramePhase::Render);
    services_.render->Present();
}

void Engine::ResumeEndOfFrame() { routines_->ResumeEndOfFrame(); }

void Engine::EndFrame() {
    // Destroyed objects are flushed before the AfterFrame hooks, which therefore run on a world
    // already without them.
    world_->FlushDestroyed();
    RunHooks(FramePhase::AfterFrame);
    time_->EndFrame();
    if (services_.frameClock) services_.frameClock->WaitForNextFrame(time_->targetFps());
}

int Engine::Run(long maxFrames) {
    // A negative maxFrames means no limit; 0 runs no frame at all.
    for (long f = 0; !quitRequested_ && (maxFrames < 0 || f < maxFrames); ++f) Tick();
    return 0;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the broadcast, so a Shutdown called from a quit handler returns at once.
    shutDown_ = true;
    if (!world_) return;
    world_->BroadcastAppQuit();
    world_->DestroyEverything();
}

}  // namespace eng
