#pragma once
// The engine: owns the platform services and every engine system, and runs one frame per Tick()
// in a fixed order (see Tick). One engine at a time per process; static facades reach it through
// Current().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/MainThreadQueue.h"
#include "engine/app/PlatformServices.h"
#include "engine/input/IInputSource.h"

namespace eng {

class World;
class Time;
class RoutineScheduler;
class SceneManager;
class AssetDb;
class CollisionWorld;
class InputState;
class ParticleWorld;
class AudioClips;
class TweenManager;
class AnimationSystem;
class RenderSystem;

// Named points of the frame that engine modules and tests can attach work to.
enum class FramePhase { AfterRoutines, Animation, BeforeRender, Render, AfterFrame, Count };

class Engine {
public:
    explicit Engine(PlatformServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame, step by step (each a private function below, called in this order by Tick):
    //  1 HandleAppEvents        backend events: quit, pause, focus
    //  2 AdvanceClocks          frame, scaled and real time
    //  3 RunMainThreadWork      work posted to the main-thread queue
    //  4 ActivateLoadedScenes   a finished scene load replaces the active scene
    //  5 RunFirstRunHooks       pending first-run hooks
    //  6 StepPhysics            fixed updates and routines of each 0.02 s step of scaled time
    //  7 ReadInput              this frame's pointers from the backend
    //  8 RunUpdates             first-run hooks still pending, then updates
    //  9 ResumeRoutines         routines waiting on time, frames, conditions
    // 10 RunAfterRoutineHooks   FramePhase::AfterRoutines (tweens first)
    // 11 AdvanceAnimation       particles, audio voices, then FramePhase::Animation (skeletons first)
    // 12 RunLateUpdates         late updates
    // 13 Render                 FramePhase::BeforeRender; FramePhase::Render unless the backend is null
    // 14 ResumeEndOfFrame       routines waiting for the end of the frame
    // 15 EndFrame               deferred destroys, FramePhase::AfterFrame, frame count + 1, pacing
    void Tick();
    int Run(long maxFrames = -1);       // ticks until quit (or maxFrames); returns the exit code
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Application close: OnAppQuit everywhere, then every object disabled and destroyed. Idempotent.
    void Shutdown();

    // Work attached to a point of the frame; runs in the order added.
    void AddFrameHook(FramePhase phase, std::function<void()> fn);

    PlatformServices& platform() { return services_; }
    World& world() { return *world_; }
    Time& time() { return *time_; }
    RoutineScheduler& routines() { return *routines_; }
    SceneManager& scenes() { return *scenes_; }
    AssetDb& assets() { return *assets_; }
    CollisionWorld& collisions() { return *collisions_; }  // every enabled collider, for Physics2D
    InputState& input() { return *input_; }                // this frame's pointers, for Input
    ParticleWorld& particles() { return *particles_; }
    AudioClips& audioClips() { return *audioClips_; }
    TweenManager& tweens() { return *tweens_; }          // stepped first in AfterRoutines
    AnimationSystem& animation() { return *animation_; } // stepped first in Animation
    RenderSystem& renderSystem() { return *renderSystem_; }  // draws the world as the first Render hook
    MainThreadQueue& mainThread() { return mainThread_; }
    const RawInputFrame& rawInput() const { return rawInput_; }
    const SystemInfo& info() const { return services_.info; }

    Color clearColor{0.02f, 0.02f, 0.06f, 1};

private:
    // The steps of Tick, in order.
    void HandleAppEvents();
    void AdvanceClocks();
    void RunMainThreadWork();
    void ActivateLoadedScenes();
    void RunFirstRunHooks();
    void StepPhysics();
    void ReadInput();
    void RunUpdates();
    void ResumeRoutines();
    void RunAfterRoutineHooks();
    void AdvanceAnimation();
    void RunLateUpdates();
    void Render();
    void ResumeEndOfFrame();
    void EndFrame();

    void RunHooks(FramePhase phase);

    PlatformServices services_;
    std::unique_ptr<Time> time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<AssetDb> assets_;
    std::unique_ptr<CollisionWorld> collisions_;  // outlives the world: colliders leave it as they go
    std::unique_ptr<InputState> input_;
    std::unique_ptr<ParticleWorld> particles_;
    std::unique_ptr<AudioClips> audioClips_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<RenderSystem> renderSystem_;  // outlives the world: renderers leave it when disabled
    MainThreadQueue mainThread_;
    RawInputFrame rawInput_;  // reused every frame: cleared, never replaced
    std::vector<AppEventKind> appEvents_;
    std::vector<std::function<void()>> hooks_[static_cast<int>(FramePhase::Count)];
    bool quitRequested_ = false;
    bool shutDown_ = false;
    double audioRealtime_ = 0;  // real time the audio voices were last advanced to
};

}  // namespace eng
