#include "engine/backend/headless/ScriptedInput.h"

#include <algorithm>

namespace eng {

void ScriptedInput::TouchBegin(int64_t fingerId, Vec2 position) { pending_.push_back({Kind::TouchBegin, fingerId, position}); }
void ScriptedInput::TouchMove(int64_t fingerId, Vec2 position) { pending_.push_back({Kind::TouchMove, fingerId, position}); }
void ScriptedInput::TouchEnd(int64_t fingerId) { pending_.push_back({Kind::TouchEnd, fingerId, {}}); }
void ScriptedInput::MouseDown(Vec2 position) { pending_.push_back({Kind::MouseDown, 0, position}); }
void ScriptedInput::MouseMove(Vec2 position) { pending_.push_back({Kind::MouseMove, 0, position}); }
void ScriptedInput::MouseUp() { pending_.push_back({Kind::MouseUp, 0, {}}); }

ScriptedInput::Finger* ScriptedInput::DownFinger(int64_t id) {
    for (Finger& f : fingers_)
        if (f.id == id && !f.liftNow && !f.liftLater) return &f;
    return nullptr;
}

void ScriptedInput::Apply(const Action& a) {
    switch (a.kind) {
        case Kind::TouchBegin:
            if (Finger* f = DownFinger(a.fingerId)) {
                f->position = a.position;
            } else {
                fingers_.push_back(Finger{a.fingerId, a.position});
                fingers_.back().newThisFrame = true;
            }
            break;
        case Kind::TouchMove:
            if (Finger* f = DownFinger(a.fingerId)) f->position = a.position;
            break;
        case Kind::TouchEnd:
            if (Finger* f = DownFinger(a.fingerId)) (f->newThisFrame ? f->liftLater : f->liftNow) = true;
            break;
        case Kind::MouseDown:
            mouseKnown_ = true;
            mouse_ = a.position;
            if (!mouseButton_) mousePressed_ = true;
            mouseButton_ = true;
            break;
        case Kind::MouseMove:
            mouseKnown_ = true;
            mouse_ = a.position;
            break;
        case Kind::MouseUp:
            if (mouseButton_) mouseReleased_ = true;
            mouseButton_ = false;
            break;
    }
}

void ScriptedInput::Poll(RawInputFrame& out) {
    // Taps held back last step are lifted now, before this step's actions.
    for (Finger& f : fingers_) {
        f.newThisFrame = false;
        if (f.liftLater) {
            f.liftLater = false;
            f.liftNow = true;
        }
    }
    mousePressed_ = false;
    mouseReleased_ = false;
    std::vector<Action> actions;
    actions.swap(pending_);
    for (const Action& a : actions) Apply(a);

    out = RawInputFrame{};
    for (const Finger& f : fingers_) out.touches.push_back(RawTouch{f.id, f.position, !f.liftNow});
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.liftNow; }),
                   fingers_.end());
    out.mouseKnown = mouseKnown_;
    out.mousePosition = mouse_;
    out.mouseButton = mouseButton_;
    out.mousePressed = mousePressed_;
    out.mouseReleased = mouseReleased_;
}

}  // namespace eng
