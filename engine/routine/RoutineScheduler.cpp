/*
 * Drives coroutines as cooperative routines: a started one runs at once to its first wait, and the
 * frame passes then resume those whose wait has come due. An awaiter records the waiting frame as
 * the routine's leaf and stores the wait through BeginWait; Resume enters that leaf again, and a
 * nested frame that returns hands control to the frame awaiting it. Finish clears top and destroys
 * the frames, but the record stays in states_ until Compact runs with depth_ at zero, so indexes
 * and references hold while routines start and stop one another.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
RoutineScheduler* gScheduler = nullptr;
// Passes of the physics and end-of-frame check points, so a wait entered during a pass resumes at the next.
uint64_t gPhysicsPass = 0;
uint64_t gEndOfFramePass = 0;
}  // namespace

// ---- the coroutine type ---------------------------------------------------------------------

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // Only children started by this very frame are ended; those started by a frame further out in
    // the same routine go on.
    if (p.state && p.state->children > 0) RoutineScheduler::Current().EndChildren(*p.state, h.address());
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    // The outermost frame only sets the flag. Resume reads it once resume() has returned, when the
    // frame is suspended and can be destroyed.
    if (p.state) p.state->finished = true;
    return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A routine threw an exception; stopping.");
    std::abort();
}

// An awaited routine shares its parent's record and starts by direct transfer, without waiting for
// a pass. If A awaits B and B awaits C, there is one id and the leaf is C.
coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = h_;
    return h_;
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    assert(s && "a wait outside a started routine");
    // The wait may sit several frames deep, so the frame that suspended is recorded; resuming top
    // instead would enter a coroutine that is still awaiting a nested one.
    s->leaf = h;
    RoutineScheduler::Current().BeginWait(*s, static_cast<WaitKind>(kind), seconds, std::move(pred));
}

using WA = Routine::promise_type::WaitAwaiter;
WA Routine::promise_type::await_transform(wait::Seconds w) { return {int(WaitKind::Seconds), w.s, {}}; }
WA Routine::promise_type::await_transform(wait::Realtime w) { return {int(WaitKind::Realtime), w.s, {}}; }
WA Routine::promise_type::await_transform(wait::NextFrame) { return {int(WaitKind::NextFrame), 0, {}}; }
WA Routine::promise_type::await_transform(wait::EndOfFrame) { return {int(WaitKind::EndOfFrame), 0, {}}; }
WA Routine::promise_type::await_transform(wait::PhysicsStep) { return {int(WaitKind::PhysicsStep), 0, {}}; }
WA Routine::promise_type::await_transform(wait::Until w) { return {int(WaitKind::Until), 0, std::move(w.pred)}; }
WA Routine::promise_type::await_transform(wait::While w) { return {int(WaitKind::While), 0, std::move(w.pred)}; }

// A child that has ended, or id 0, is not live, so the await goes straight on without suspending.
bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept {
    return !RoutineScheduler::Current().IsLive(child);
}

void Routine::promise_type::ChildAwaiter::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    assert(s && "a wait outside a started routine");
    s->leaf = h;
    RoutineScheduler::Current().BeginWait(*s, WaitKind::Child, 0, {});
    // BeginWait does not set child, so it is stored here; Ready and the parent check in Resume
    // both read it.
    s->child = child;
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(ChildRoutine c) { return {c.id_}; }

// With no scheduler nothing can be live, so the answer is true without going through a null
// gScheduler.
bool ChildRoutine::done() const { return !RoutineScheduler::HasCurrent() || !RoutineScheduler::Current().IsLive(id_); }

ChildRoutine StartChild(Routine routine) { return RoutineScheduler::Current().StartChild(std::move(routine)); }

// ---- the scheduler --------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {
    assert(!gScheduler);
    gScheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->top) s->top.destroy();
    states_.clear();
    if (gScheduler == this) gScheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() { return *gScheduler; }
bool RoutineScheduler::HasCurrent() { return gScheduler != nullptr; }

// Runs the routine up to its first wait before returning. One that never waits has already ended
// by then, and its handle names nothing live.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (!owner.alive()) return {};
    auto state = NewState();
    RoutineState& s = *state;
    s.id = nextId_++;
    s.owner = &owner;
    s.ownerId = owner.id();
    s.top = routine.release();
    s.top.promise().state = &s;
    s.leaf = s.top;
    states_.push_back(std::move(state));
    ++owner.routineCount_;
    // The id is copied first: Resume may end the routine and Compact then recycle or free its
    // record, so s must not be read after it.
    RoutineHandle handle{s.id};
    Resume(s);
    return handle;
}

ChildRoutine RoutineScheduler::StartChild(Routine routine) {
    RoutineState* parent = running_;
    if (parent == nullptr) {
        Log::Error("StartChild was called outside a running routine; the child does not run");
        return {};
    }
    // A parent stopped during this step (its owner switched off) starts nothing more.
    if (!routine.valid() || routine.done() || !parent->top || parent->cancelled || !parent->owner->alive()) return {};
    auto state = NewState();
    RoutineState& s = *state;
    s.id = nextId_++;
    s.owner = parent->owner;
    s.ownerId = parent->ownerId;
    s.top = routine.release();
    s.top.promise().state = &s;
    s.leaf = s.top;
    s.parent = parent;
    // The leaf is the parent frame executing now. A child started inside an awaited helper is
    // therefore tied to the helper and ends when that returns, not when the whole routine does.
    s.parentFrame = parent->leaf.address();
    ++parent->children;
    states_.push_back(std::move(state));
    ++s.owner->routineCount_;
    ChildRoutine child(s.id);
    Resume(s);
    return child;
}

bool RoutineScheduler::IsLive(uint64_t id) const {
    if (id == 0) return false;
    for (const auto& s : states_)
        if (s->id == id) return static_cast<bool>(s->top);
    return false;
}

// Runs one step, from the leaf to the next wait or the end. Steps nest when a routine starts
// another, so running_ is saved and put back, and depth_ holds Compact off until the outermost
// step is over.
void RoutineScheduler::Resume(RoutineState& s) {
    RoutineState* outer = running_;
    running_ = &s;
    s.running = true;
    s.kind = WaitKind::None;
    ++depth_;
    s.leaf.resume();
    --depth_;
    s.running = false;
    running_ = outer;
    if (s.finished || s.cancelled) {
        // A parent waiting for this child goes on at once, at the same point of the frame.
        RoutineState* parent = s.parent;
        // Finish clears s.parent and runs the destructors of the frame's locals, so parent and id
        // are taken before it.
        const uint64_t id = s.id;
        Finish(s);
        // A child that ends during its first step finds its parent still running inside
        // StartChild; the parent is not resumed then, it simply goes on when StartChild returns.
        if (parent && parent->top && !parent->running && !parent->cancelled && parent->kind == WaitKind::Child &&
            parent->child == id)
            Resume(*parent);
    }
    Compact();
}

// top is cleared before destroy(), so a second call, even from a destructor inside the frame,
// returns at once and the counts of owner and parent drop only once.
void RoutineScheduler::Finish(RoutineState& s) {
    if (!s.top) return;
    if (s.children > 0) EndChildren(s, nullptr);
    Routine::Handle top = s.top;
    s.top = {};
    s.finished = true;
    if (s.owner) --s.owner->routineCount_;
    if (s.parent) {
        --s.parent->children;
        s.parent = nullptr;
    }
    top.destroy();  // nested frames go with it
}

void RoutineScheduler::EndChildren(RoutineState& s, void* frame) {
    for (size_t i = 0; i < states_.size() && s.children > 0; ++i) {
        RoutineState& c = *states_[i];
        if (c.parent != &s || !c.top || (frame != nullptr && c.parentFrame != frame)) continue;
        c.cancelled = true;
        if (!c.running) {
            Finish(c);
        } else {
            // It stopped its own parent; it ends after its step, on its own.
            --s.children;
            // With the count already lowered and the link cut, the later Finish of this child does
            // not lower it again, and Resume finds no parent to continue.
            c.parent = nullptr;
        }
    }
}

// Passes and steps hold indexes and references into states_, so nothing moves while one is on the
// stack. With B ended, [A, B, C] becomes [A, C].
void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    // In place and in order; the ended records go to the spares.
    size_t kept = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->top) {
            if (kept != i) states_[kept] = std::move(states_[i]);
            ++kept;
        } else if constexpr (RoutineFrames::kKeeps) {
            spare_.push_back(std::move(states_[i]));
        }
    }
    states_.resize(kept);
}

// A spare still carries its old flags and predicate; assigning a default record clears them.
std::unique_ptr<RoutineState> RoutineScheduler::NewState() {
    if (spare_.empty()) return std::make_unique<RoutineState>();
    std::unique_ptr<RoutineState> state = std::move(spare_.back());
    spare_.pop_back();
    *state = RoutineState{};
    return state;
}

// A running routine cannot have its frame destroyed under it, so it is only marked and Resume
// finishes it after the step. When a suspended child is stopped, its waiting parent is not resumed
// here but found ready by a later ResumeFrame.
void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : states_) {
        if (s->id != handle.id || !s->top) continue;
        s->cancelled = true;
        if (!s->running) Finish(*s);
        break;
    }
    Compact();
}

// Finishing one routine also ends its children further along the list; the loop then meets them
// with an empty top and passes over them.
void RoutineScheduler::CancelOwnedBy(Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (size_t i = 0; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        if (s.owner != &owner || !s.top) continue;
        s.cancelled = true;
        if (!s.running) Finish(s);
    }
    Compact();
}

void RoutineScheduler::BeginWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> pred) {
    s.kind = kind;
    s.seconds = seconds;
    s.pred = std::move(pred);
    // Between frames, "the next frame" is the one about to run.
    s.frame = static_cast<int64_t>(time_.frames()) - (time_.insideFrame() ? 0 : 1);
    switch (kind) {
        case WaitKind::Seconds: s.start = time_.scaledTime(); break;
        case WaitKind::Realtime: s.start = time_.realtime(); break;
        case WaitKind::PhysicsStep: s.frame = static_cast<int64_t>(gPhysicsPass); break;
        case WaitKind::EndOfFrame: s.frame = static_cast<int64_t>(gEndOfFramePass); break;
        default: break;
    }
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.kind) {
        // The tolerance absorbs rounding in summed clock steps: ten steps of 0.1 add up to
        // 0.9999999999999999, which still ends a wait of 1.
        case WaitKind::Seconds: return time_.scaledTime() - s.start >= s.seconds - 1e-9;
        case WaitKind::Realtime: return time_.realtime() - s.start >= s.seconds - 1e-9;
        case WaitKind::NextFrame: return static_cast<int64_t>(time_.frames()) > s.frame;
        // An empty predicate counts as met for both Until and While, so it cannot hold a routine
        // forever.
        case WaitKind::Until: return !s.pred || s.pred();
        case WaitKind::While: return !s.pred || !s.pred();
        case WaitKind::Child: return !IsLive(s.child);
        default: return false;
    }
}

void RoutineScheduler::ResumeFrame() {
    ++depth_;
    // The count is fixed up front, so routines started during the pass are first checked in the
    // next one.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (!s.top || s.running || s.cancelled) continue;
        if (s.kind == WaitKind::PhysicsStep || s.kind == WaitKind::EndOfFrame || s.kind == WaitKind::None) continue;
        if (Ready(s)) Resume(s);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::ResumePhysicsStep() {
    // Counted up before the scan: in pass 5, a wait from before it holds 4 and is due, while one
    // begun during it holds 5 and is left for pass 6.
    ++gPhysicsPass;
    ++depth_;
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (s.top && !s.running && !s.cancelled && s.kind == WaitKind::PhysicsStep && static_cast<int64_t>(gPhysicsPass) > s.frame) Resume(s);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++gEndOfFramePass;
    ++depth_;
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        // Only end-of-frame waits are scanned, yet a child that ends here takes its waiting parent
        // along through Resume.
        if (s.top && !s.running && !s.cancelled && s.kind == WaitKind::EndOfFrame && static_cast<int64_t>(gEndOfFramePass) > s.frame) Resume(s);
    }
    --depth_;
    Compact();
}

// Ended records can linger until Compact, so live tops are counted instead of the size of states_.
size_t RoutineScheduler::liveCount() const {
    size_t n = 0;
    for (const auto& s : states_)
        if (s->top) ++n;
    return n;
}

}  // namespace eng
