#include "engine/backend/sdl/SdlInputSource.h"

#include <SDL.h>

#include <utility>

#include "engine/backend/sdl/SdlContext.h"
#include "engine/backend/sdl/SdlInputQueue.h"

namespace eng {

SdlInputSource::SdlInputSource(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> queue)
    : context_(std::move(context)), queue_(std::move(queue)) {}

SdlInputSource::~SdlInputSource() = default;

SdlInputSource::Metrics SdlInputSource::CurrentMetrics() const {
    Metrics m;
    SDL_Window* window = context_->MainWindow();
    if (window == nullptr) return m;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (ww > 0 && wh > 0) m.window = {static_cast<float>(ww), static_cast<float>(wh)};
    m.output = pw > 0 && ph > 0 ? Vec2{static_cast<float>(pw), static_cast<float>(ph)} : m.window;
    return m;
}

void SdlInputSource::Apply(const SDL_Event& event, const Metrics& m) {
    auto fingerPixels = [&m](float nx, float ny) { return Vec2{nx * m.output.x, (1.0f - ny) * m.output.y}; };
    auto mousePixels = [&m](int x, int y) {
        return Vec2{static_cast<float>(x) * m.output.x / m.window.x,
                    (m.window.y - static_cast<float>(y)) * m.output.y / m.window.y};
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a mouse posing as a finger
            auto id = static_cast<int64_t>(event.tfinger.fingerId);
            Vec2 p = fingerPixels(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                pointers_.FingerDown(id, p);
            } else {
                pointers_.FingerMove(id, p);  // a lift reports where the finger left the glass
                if (event.type == SDL_FINGERUP) pointers_.FingerUp(id);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger posing as a mouse
            pointers_.MouseMove(mousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointers_.MouseButtonDown(mousePixels(event.button.x, event.button.y));
            } else {
                pointers_.MouseMove(mousePixels(event.button.x, event.button.y));
                pointers_.MouseButtonUp();
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::Poll(RawInputFrame& out) {
    pointers_.BeginFrame();
    queue_->TakeAll(events_);
    if (!events_.empty()) {
        Metrics metrics = CurrentMetrics();
        for (const SDL_Event& e : events_) Apply(e, metrics);
    }
    pointers_.Report(out);
}

}  // namespace eng
