/*
 * Configures or ends a tween through a weak handle. Each call looks the tween up afresh by manager
 * serial, slot and generation, so a handle to a released or reused slot, or to another engine's
 * tween, matches nothing and changes nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/app/Engine.h"
#include "engine/object/Object.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {
// Null when no engine is current, so a handle may outlive its engine.
TweenManager* Manager() { return Engine::HasCurrent() ? &Engine::Current().tweens() : nullptr; }
}  // namespace

TweenHandle& TweenHandle::ease(Ease ease, std::function<float(float)> custom) {
    if (TweenManager* m = Manager())
        if (auto* t = m->Get(manager_, index_, generation_)) {
            t->ease = ease;
            t->customEase = std::move(custom);
            // A supplied curve wins over the named ease: InQuad with a function plays the
            // function.
            if (t->customEase && ease != Ease::Custom) t->ease = Ease::Custom;
        }
    return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
    if (TweenManager* m = Manager())
        if (auto* t = m->Get(manager_, index_, generation_)) {
            // Any negative count becomes -1, forever; 0 becomes a single cycle.
            t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            t->loopType = type;
        }
    return *this;
}

TweenHandle& TweenHandle::realTime(bool value) {
    if (TweenManager* m = Manager())
        if (auto* t = m->Get(manager_, index_, generation_)) t->realTime = value;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (TweenManager* m = Manager())
        if (auto* t = m->Get(manager_, index_, generation_)) t->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::target(const Object& object) {
    if (TweenManager* m = Manager())
        if (auto* t = m->Get(manager_, index_, generation_)) {
            t->target = object.id();
            // Without this flag the manager never checks whether the target still exists.
            t->hasTarget = true;
        }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    TweenManager* m = Manager();
    if (!m || !m->Get(manager_, index_, generation_)) return;
    // Complete and Release take a bare slot index, so the generation check above must come first.
    if (complete) m->Complete(index_);
    else m->Release(index_);
}

bool TweenHandle::active() const {
    TweenManager* m = Manager();
    return m && m->Get(manager_, index_, generation_);
}

}  // namespace eng
