/*
 * Takes the SDL events that the pump queued and feeds them to a pointer tracker and a key tracker,
 * which then write the frame's raw input. Poll opens the frame on both trackers, takes the queue,
 * measures the window once and applies the events in arrival order. Positions are converted to
 * output pixels with y up on the way. Gamepads are opened and closed by events from the same
 * queue, so controllers_ changes only during Poll and at destruction.
 */
#include "engine/backend/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/backend/sdl/SdlContext.h"
#include "engine/backend/sdl/SdlInputQueue.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// The engine's key for a place on the keyboard, none for the others.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return std::nullopt;
    }
}

// The engine's key for a gamepad button, none for the others.
std::optional<Key> KeyOf(SDL_GameControllerButton button) {
    // The d-pad gives the same keys as the keyboard's arrows and both feed one KeyTracker, so the
    // resulting frame does not tell them apart.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
        default: return std::nullopt;
    }
}

// The range of int16_t is lopsided: 32767 gives exactly 1, but -32768 would give slightly less
// than -1 without the clamp.
float Axis(int16_t value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

}  // namespace

SdlInputSource::SdlInputSource(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> queue)
    : context_(std::move(context)), queue_(std::move(queue)) {
    std::string error;
    // Remembered so that the destructor stops the subsystem only if it was started here. A failure
    // costs the gamepads alone; touch, mouse and keyboard still work.
    gamepads_ = context_->StartSubsystem(SDL_INIT_GAMECONTROLLER, error);
    if (!gamepads_) Log::Warning("Gamepads are not read: " + error);
    // Pads already plugged in arrive as device-added events too.
}

SdlInputSource::~SdlInputSource() {
    // Pads are closed while their subsystem is still running.
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (gamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::OpenGamepad(int deviceIndex) {
    // Plain joysticks without a gamepad mapping are passed over.
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (c == nullptr) {
        Log::Warning(std::string("A gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    for (SDL_GameController* open : controllers_)
        if (open == c) return;  // SDL hands the same pad back when it is opened twice
    controllers_.push_back(c);
}

void SdlInputSource::CloseGamepad(int32_t instanceId) {
    for (size_t i = 0; i < controllers_.size(); ++i) {
        SDL_Joystick* j = SDL_GameControllerGetJoystick(controllers_[i]);
        // Matched by instance id, which stays with a pad while it is connected, unlike its device
        // index.
        if (j == nullptr || SDL_JoystickInstanceID(j) != instanceId) continue;
        SDL_GameControllerClose(controllers_[i]);
        // Erasing keeps the order of the rest, so when the first pad leaves, the next oldest
        // becomes the one whose stick is read.
        controllers_.erase(controllers_.begin() + static_cast<std::ptrdiff_t>(i));
        if (i == 0) stick_ = {};
        return;
    }
}

SdlInputSource::Metrics SdlInputSource::CurrentMetrics() const {
    Metrics m;
    SDL_Window* window = context_->MainWindow();
    // The default sizes of 1 by 1 keep the divisions in Apply away from zero when there is no
    // window.
    if (window == nullptr) return m;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // The renderer's output size is preferred; the window's pixel size stands in when there is no
    // renderer or it cannot tell.
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (ww > 0 && wh > 0) m.window = {static_cast<float>(ww), static_cast<float>(wh)};
    m.output = pw > 0 && ph > 0 ? Vec2{static_cast<float>(pw), static_cast<float>(ph)} : m.window;
    return m;
}

void SdlInputSource::Apply(const SDL_Event& event, const Metrics& m) {
    // SDL gives fingers as 0..1 fractions with y down. On a 1080 by 1920 output, (0.25, 0.25)
    // becomes (270, 1440).
    auto fingerPixels = [&m](float nx, float ny) { return Vec2{nx * m.output.x, (1.0f - ny) * m.output.y}; };
    // The mouse comes in window points, which differ from pixels on high-density displays. In a
    // 540 by 960 window with a 1080 by 1920 output, (135, 240) becomes (270, 1440), the same spot
    // as in the finger example.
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
                // MouseButtonUp takes no position, so the pointer is first moved to where the
                // button was released.
                pointers_.MouseMove(mousePixels(event.button.x, event.button.y));
                pointers_.MouseButtonUp();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::optional<Key> key = KeyOf(event.key.keysym.scancode);
            if (!key) break;
            // A key held down makes SDL repeat the press; those repeats are dropped, while a
            // release is always passed on.
            if (event.type == SDL_KEYUP) keys_.Up(*key);
            else if (event.key.repeat == 0) keys_.Down(*key);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event this field is a device index, but in a removed event it is an
            // instance id, hence the different parameters of the two methods.
            OpenGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            SDL_Joystick* first = controllers_.empty() ? nullptr : SDL_GameControllerGetJoystick(controllers_.front());
            // Only the first open pad drives the stick, so two pads cannot pull it back and forth.
            if (first == nullptr || SDL_JoystickInstanceID(first) != event.caxis.which) break;
            // An event carries one axis, so stick_ keeps the other: after x = 0.5, a move in y
            // still reports x as 0.5.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = Axis(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -Axis(event.caxis.value);  // SDL's y points down
            keys_.Stick(stick_);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            std::optional<Key> key = KeyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (!key) break;
            if (event.type == SDL_CONTROLLERBUTTONUP) keys_.Up(*key);
            else keys_.Down(*key);
            break;
        }
        default:
            break;
    }
}

void SdlInputSource::Poll(RawInputFrame& out) {
    // Both trackers begin the frame even when no events came, since Report runs either way.
    pointers_.BeginFrame();
    keys_.BeginFrame();
    queue_->TakeAll(events_);
    if (!events_.empty()) {
        // Measured once per poll, so the whole batch is converted with the same sizes.
        Metrics metrics = CurrentMetrics();
        for (const SDL_Event& e : events_) Apply(e, metrics);
    }
    pointers_.Report(out);
    keys_.Report(out);
}

}  // namespace eng
