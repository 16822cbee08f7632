#include "engine/backend/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/backend/sdl/SdlContext.h"
#include "engine/backend/sdl/SdlInputQueue.h"

namespace eng {

SdlInputSource::SdlInputSource(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> queue)
    : context_(std::move(context)), queue_(std::move(queue)) {}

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

SdlInputSource::Finger& SdlInputSource::FingerById(int64_t id, Vec2 position) {
    for (Finger& f : fingers_)
        if (f.id == id && !f.liftNow && !f.liftLater) return f;
    fingers_.push_back(Finger{id, position});
    fingers_.back().newThisFrame = true;
    return fingers_.back();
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
            Vec2 p = fingerPixels(event.tfinger.x, event.tfinger.y);
            Finger& f = FingerById(static_cast<int64_t>(event.tfinger.fingerId), p);
            f.position = p;
            if (event.type == SDL_FINGERUP) (f.newThisFrame ? f.liftLater : f.liftNow) = true;
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger posing as a mouse
            mouseKnown_ = true;
            mousePosition_ = mousePixels(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseKnown_ = true;
            mousePosition_ = mousePixels(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                mouseButton_ = true;
                mousePressed_ = true;
            } else {
                mouseButton_ = false;
                mouseReleased_ = true;
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::Poll(RawInputFrame& out) {
    // Taps held back last frame are lifted now, before this frame's events arrive.
    for (Finger& f : fingers_) {
        f.newThisFrame = false;
        if (f.liftLater) {
            f.liftLater = false;
            f.liftNow = true;
        }
    }
    mousePressed_ = false;
    mouseReleased_ = false;
    std::vector<SDL_Event> events = queue_->TakeAll();
    if (!events.empty()) {
        Metrics metrics = CurrentMetrics();
        for (const SDL_Event& e : events) Apply(e, metrics);
    }

    out = RawInputFrame{};
    for (const Finger& f : fingers_) out.touches.push_back(RawTouch{f.id, f.position, !f.liftNow});
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.liftNow; }),
                   fingers_.end());
    out.mouseKnown = mouseKnown_;
    out.mousePosition = mousePosition_;
    out.mouseButton = mouseButton_;
    out.mousePressed = mousePressed_;
    out.mouseReleased = mouseReleased_;
}

}  // namespace eng
