#pragma once
/// Routines: C++20 coroutines that a behaviour starts and the world resumes on later frames. A
/// routine's first step runs inside StartRoutine; each co_await then waits for the next frame,
/// for game or real seconds, for the end of the frame, for a condition or for another routine.
/// Routines stop when their object is deactivated or destroyed; a stopped routine's frame is
/// destroyed with its locals, and it never runs again.
///
///     Routine Blink() {
///         for (;;) {
///             co_await WaitRealSeconds(0.5f);
///             light.enabled(!light.enabled());
///         }
///     }
///     StartRoutine(Blink());
///
/// A routine written as a lambda keeps its captures in the lambda object, not in the routine:
/// that object must outlive the routine. Member functions and plain parameters are safer.

#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Behaviour;
class Routines;

/// Which clock a wait, a delayed call or a tween runs on: game time stands still while the time
/// scale is 0, real time never does.
enum class TimeMode { Game, Real };

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, EndOfFrame, Condition, Routine };
    Kind kind = Kind::NextFrame;
    TimeMode time = TimeMode::Game;
    float remaining = 0.0f;           // seconds, for Seconds
    std::function<bool()> condition;  // for Condition
    std::uint64_t routine = 0;        // for Routine
};

/// Refers to a started routine; stays harmless after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// The return type of a routine function. Owns the coroutine until it is started.
class Routine final {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }  // out of the resume, to whoever ran the frame

        RoutineWait wait;
        Routines* routines = nullptr;  // these three are set when started
        Behaviour* owner = nullptr;
        std::uint64_t id = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Starts this routine on the awaiting routine's behaviour and waits until it has ended; it
    /// is stopped with the routine that awaits it.
    auto operator co_await() &&;

private:
    friend class Routines;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() {
        Handle handle = _handle;
        _handle = {};
        return handle;
    }

    Handle _handle;
};

/// The awaitable of every wait; made by the functions below.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame's routine stage.
RoutineAwait NextFrame();
/// Resumes once this many game seconds have passed, counted from the next frame on.
RoutineAwait WaitSeconds(float seconds);
/// The same in real seconds, unaffected by the time scale.
RoutineAwait WaitRealSeconds(float seconds);
/// Resumes at the end of this frame (or of the next, when already there).
RoutineAwait EndOfFrame();
/// Resumes in the first routine stage, from the next frame on, in which the condition holds.
RoutineAwait WaitUntil(std::function<bool()> condition);
/// Resumes once the other routine has ended or been stopped.
RoutineAwait WaitFor(RoutineHandle routine);

/// The world's scheduler of routines. Behaviours reach it through StartRoutine and StopRoutine.
class Routines final {
public:
    explicit Routines(const FrameTime& time) : _time(time) {}
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines();

    /// Runs the first step at once. A routine that ends in that step gives a handle that is no
    /// longer running.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle routine) const;
    std::size_t count() const;

    /// The routine stage: resumes every routine whose wait is over.
    void RunWaits();
    /// The end-of-frame stage.
    void RunEndOfFrame();

private:
    friend class Routine;

    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        const Behaviour* owner;
        long long armedFrame;  // the frame in which the current wait began
        bool endOfFrameArmed;  // whether that wait began before this frame's end-of-frame stage
        bool running = false;  // inside its own resume
        bool stopped = false;
        std::uint64_t parent = 0;  // the routine that runs this one as a step of its own
    };

    void Resume(std::size_t index);
    void Arm(Entry& entry);
    bool Ready(const Entry& entry, bool endOfFrame) const;
    void Pass(bool endOfFrame);
    void Finish(Entry& entry);
    void Compact();

    const FrameTime& _time;
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _passes = 0;
    bool _inEndOfFrame = false;
};

inline auto Routine::operator co_await() && {
    struct Awaiter {
        Routine child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent) {
            promise_type& promise = parent.promise();
            RoutineHandle started = promise.routines->Start(*promise.owner, std::move(child));
            if (!promise.routines->IsRunning(started)) return false;  // it ended in its first step
            promise.wait = WaitFor(started).wait;
            for (Routines::Entry& entry : promise.routines->_entries) {
                if (entry.id == started.id) entry.parent = promise.id;
            }
            return true;
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{std::move(*this)};
}

}  // namespace engine
