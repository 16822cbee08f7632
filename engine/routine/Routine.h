#pragma once
// Timed routines: C++20 coroutines that read top to bottom like a script.
//
//   eng::Routine Boss::Entry() {
//       co_await eng::wait::Seconds{1.5};       // scaled frame time
//       co_await Charge();                      // a nested routine: resumes here when it ends
//       co_await eng::wait::Until{[this] { return ready; }};
//   }
//   StartRoutine(Entry());                      // on a Behaviour: runs now up to the first wait
//
// A routine belongs to the behaviour that started it and ends with it: when its object is deactivated
// or destroyed, or when StopRoutine is called. Write routines as member functions or free functions
// taking values; a lambda coroutine must not capture by reference.
//
// A child routine runs beside the routine that starts it, so an attack reads as its sequence:
//
//   eng::Routine Boss::Sweep() {
//       co_await eng::wait::Seconds{chargeTime};       // the wind-up
//       auto drift = StartChild(DriftSideways(3));     // runs now up to its first wait, then beside us
//       for (int i = 0; i < shots; ++i) {              // fires while the child moves the boss
//           FireFan();
//           co_await eng::wait::Seconds{0.25};
//       }
//       co_await drift;                                // waits until the child ends (at once if it has)
//   }
//
// StartChild is called from inside a running routine (elsewhere it logs and runs nothing). The child
// has the same owner, is resumed after its parent at each point of the frame, and ends with the routine
// body that started it: when that body returns, whether it waited for the child or not, or when it is
// stopped or its owner deactivated. A child's own children end with the child.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/Coro.h"
#include "engine/routine/RoutineFrames.h"

namespace eng {

struct RoutineState;
class Routine;
class ChildRoutine;

// Starts `routine` beside the running routine; see the top of this file.
ChildRoutine StartChild(Routine routine);

namespace wait {
struct Seconds { double s; };               // scaled frame time
struct Realtime { double s; };              // real time, runs at time scale 0
struct NextFrame {};                        // resumes in the next frame, after its updates
struct EndOfFrame {};                       // resumes after this frame's late updates and drawing
struct PhysicsStep {};                      // resumes after the next physics step
struct Until { std::function<bool()> pred; };   // resumes once pred() is true (checked each frame)
struct While { std::function<bool()> pred; };   // resumes once pred() is false
}  // namespace wait

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;          // the started routine this frame belongs to
        coro::coroutine_handle<> continuation;  // the routine awaiting this one
        // Frames are kept and reused by size (see RoutineFrames.h).
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Free(frame, size); }
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        struct WaitAwaiter {
            int kind;
            double seconds;
            std::function<bool()> pred;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(wait::Seconds w);
        WaitAwaiter await_transform(wait::Realtime w);
        WaitAwaiter await_transform(wait::NextFrame);
        WaitAwaiter await_transform(wait::EndOfFrame);
        WaitAwaiter await_transform(wait::PhysicsStep);
        WaitAwaiter await_transform(wait::Until w);
        WaitAwaiter await_transform(wait::While w);
        // Awaiting a child waits until it ends.
        struct ChildAwaiter {
            uint64_t child;
            bool await_ready() const noexcept;
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(ChildRoutine child);
        // A nested routine runs at once and resumes its parent when it ends.
        Routine&& await_transform(Routine&& child) { return std::move(child); }
        // Any other awaitable (futures of services) passes through.
        template <class A>
        A&& await_transform(A&& a) { return std::forward<A>(a); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Awaiting a routine nests it.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Names a started routine so it can be stopped; a stale handle does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A routine started by StartChild; co_await it to wait until it ends.
class ChildRoutine {
public:
    ChildRoutine() = default;
    bool done() const;                             // ended, or never ran
    RoutineHandle handle() const { return {id_}; } // stops it through StopRoutine
private:
    friend class RoutineScheduler;
    friend struct Routine::promise_type;
    explicit ChildRoutine(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
};

}  // namespace eng
