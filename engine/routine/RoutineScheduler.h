#pragma once
// Owns every started routine and resumes each at the point of the frame its wait names.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

class Behaviour;
class Time;

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, PhysicsStep, Until, While, Child };

// One started routine: its outermost frame, the frame that waits, and what it waits for.
struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    ObjectId ownerId;
    Routine::Handle top;
    coro::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    double start = 0;          // clock reading when the wait began
    double seconds = 0;
    int64_t frame = 0;         // the frame (or pass) the wait began in
    std::function<bool()> pred;
    uint64_t child = 0;                  // the child a Child wait is for
    RoutineState* parent = nullptr;      // the routine that started this one as a child; none for a root
    void* parentFrame = nullptr;         // the parent's coroutine frame that started it: ends it on return
    int children = 0;                    // live children started by this routine
    bool running = false;
    bool finished = false;
    bool cancelled = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    static RoutineScheduler& Current();
    static bool HasCurrent();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    // A child of the routine running now (see StartChild in Routine.h); none outside a routine.
    ChildRoutine StartChild(Routine routine);
    bool IsLive(uint64_t id) const;  // started and not yet ended
    // Ends the children of `s` that its coroutine frame `frame` started (a returning frame); none: all.
    void EndChildren(RoutineState& s, void* frame);
    void Stop(RoutineHandle handle);
    void CancelOwnedBy(Behaviour& owner);

    // Frame points where waits are checked.
    void ResumePhysicsStep();
    void ResumeFrame();       // after the updates: time, frame and condition waits
    void ResumeEndOfFrame();

    // Called by the awaiters.
    void BeginWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> pred);
    size_t liveCount() const;

private:
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    void Compact();
    bool Ready(const RoutineState& s) const;

    const Time& time_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<std::unique_ptr<RoutineState>> spare_;  // records of ended routines, for the next ones
    std::unique_ptr<RoutineState> NewState();           // a spare record made new, or a new one
    uint64_t nextId_ = 1;
    int depth_ = 0;
    RoutineState* running_ = nullptr;  // the routine being resumed now, for StartChild
};

}  // namespace eng
