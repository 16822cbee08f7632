#pragma once
// The engine: owns the platform services and every engine system, and runs one frame per Tick()
// in a fixed order. One engine at a time per process; static facades reach it through Current().
#include <memory>

#include "engine/app/PlatformServices.h"

namespace eng {

class Engine {
public:
    explicit Engine(PlatformServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Tick();                        // one frame
    int Run(long maxFrames = -1);       // ticks until quit (or maxFrames); returns the exit code
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Application close: OnAppQuit everywhere, then every object disabled and destroyed.
    void Shutdown();

    PlatformServices& platform() { return services_; }

private:
    PlatformServices services_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace eng
