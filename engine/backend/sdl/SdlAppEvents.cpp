/*
 * Empties SDL's event queue once per call and sorts what it finds: quit, pause and focus changes
 * are appended to the caller's list, while pointer, key and gamepad events go unread into the
 * queue shared with the input source. Poll must therefore run before the input source's own poll
 * for input to count in the same frame.
 */
#include "engine/backend/sdl/SdlAppEvents.h"

#include <SDL.h>

#include <utility>

#include "engine/backend/sdl/SdlInputQueue.h"

namespace eng {

SdlAppEvents::SdlAppEvents(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlInputQueue> input)
    : context_(std::move(context)), input_(std::move(input)) {}

void SdlAppEvents::SetPaused(bool paused, std::vector<AppEventKind>& out) {
    // Window and application events share this one flag, so a pause begun by minimising can be
    // ended by a return to the foreground, and a repeated state adds nothing to the list.
    if (paused == paused_) return;
    paused_ = paused;
    out.push_back(paused ? AppEventKind::Pause : AppEventKind::Resume);
}

void SdlAppEvents::Poll(std::vector<AppEventKind>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:  // the system ends the app: progress must be flushed as on quit
                out.push_back(AppEventKind::Quit);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true, out);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false, out);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, out); break;
                    case SDL_WINDOWEVENT_RESTORED: SetPaused(false, out); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(AppEventKind::FocusGained); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(AppEventKind::FocusLost); break;
                    default: break;
                }
                break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                // Device-added and device-removed events must be passed on too, because the input
                // source opens and closes its gamepads on them.
                input_->Push(event);
                break;
            default:
                break;
        }
    }
}

}  // namespace eng
