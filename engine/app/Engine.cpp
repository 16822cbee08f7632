#include "engine/app/Engine.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}
Engine::Engine(PlatformServices services) : services_(std::move(services)) { gCurrent = this; }
Engine::~Engine() {
    Shutdown();
    if (gCurrent == this) gCurrent = nullptr;
}
Engine& Engine::Current() { return *gCurrent; }
bool Engine::HasCurrent() { return gCurrent != nullptr; }
void Engine::Tick() {}
int Engine::Run(long maxFrames) {
    for (long f = 0; !quitRequested_ && (maxFrames < 0 || f < maxFrames); ++f) Tick();
    return 0;
}
void Engine::Shutdown() { shutDown_ = true; }
}  // namespace eng
