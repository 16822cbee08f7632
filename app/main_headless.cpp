// orbitwing-headless: the game's code on the headless backend, run as fast as it goes, for tests,
// tools and screenshots.
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#if ORBITWING_HEADLESS_SCREENSHOTS
#include "engine/backend/sdl/SdlPlatform.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    orbitwing::ScreenshotBackendFactory screenshots;
#if ORBITWING_HEADLESS_SCREENSHOTS
    // SDL starts only when a screenshot is asked for; every other run needs no video at all.
    screenshots = [](eng::Vec2i size, std::string& error) { return eng::MakeOffscreenRenderBackend(size, error); };
#endif
    return orbitwing::RunHeadless(args, screenshots);
}
