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

    // One frame:
    //  1 backend events (quit, pause, focus)      9 routines waiting on time, frames, conditions
    //  2 clocks                                  10 tweens           } FramePhase::AfterRoutines
    //  3 main-thread queue                       11 animation, particles, audio voices (Animation)
    //  4 scene activation of a finished load     12 late updates
    //  5 pending first-run hooks                 13 render (skipped on the null backend)
    //  6 physics steps (0.02 s of scaled time)   14 routines waiting for the end of the frame
    //  7 input                                   15 deferred destroys, frame count + 1
    //  8 updates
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
    void HandleAppEvents();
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
    RawInputFrame rawInput_;
    std::vector<AppEventKind> appEvents_;
    std::vector<std::function<void()>> hooks_[static_cast<int>(FramePhase::Count)];
    bool quitRequested_ = false;
    bool shutDown_ = false;
    double audioRealtime_ = 0;  // real time the audio voices were last advanced to
};

}  // namespace eng
