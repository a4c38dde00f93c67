/*
 * Runs coroutines as entries of one vector. Start takes the coroutine over from its Routine and
 * runs the first step; later, RunWaits and RunEndOfFrame walk the entries through Pass, which asks
 * Ready about the wait stored in the promise and then calls Resume. Finish marks an entry stopped
 * and destroys its coroutine once it is not running. Compact erases such entries only while
 * _passes is zero, so indices hold during a walk.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The coroutine held so far is destroyed first; without the self check an assignment to
        // itself would destroy the one it is meant to keep.
        if (_handle) _handle.destroy();
        _handle = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

namespace {

RoutineAwait Await(RoutineWait::Kind kind) {
    RoutineAwait await;
    await.wait.kind = kind;
    return await;
}

RoutineAwait AwaitSeconds(float seconds, TimeMode time) {
    RoutineAwait await = Await(RoutineWait::Kind::Seconds);
    await.wait.remaining = seconds;
    await.wait.time = time;
    return await;
}

}  // namespace

RoutineAwait NextFrame() {
    return Await(RoutineWait::Kind::NextFrame);
}

RoutineAwait WaitSeconds(float seconds) {
    return AwaitSeconds(seconds, TimeMode::Game);
}

RoutineAwait WaitRealSeconds(float seconds) {
    return AwaitSeconds(seconds, TimeMode::Real);
}

RoutineAwait EndOfFrame() {
    return Await(RoutineWait::Kind::EndOfFrame);
}

RoutineAwait WaitUntil(std::function<bool()> condition) {
    RoutineAwait await = Await(RoutineWait::Kind::Condition);
    await.wait.condition = std::move(condition);
    return await;
}

RoutineAwait WaitFor(RoutineHandle routine) {
    RoutineAwait await = Await(RoutineWait::Kind::Routine);
    await.wait.routine = routine.id;
    return await;
}

Routines::~Routines() {
    for (Entry& entry : _entries) {
        if (entry.handle) entry.handle.destroy();
    }
}

RoutineHandle Routines::Start(Behaviour& owner, Routine routine) {
    // From here on the coroutine belongs to the entry, and the emptied Routine parameter destroys
    // nothing.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().routines = this;
    handle.promise().owner = &owner;
    const std::uint64_t id = _nextId++;
    handle.promise().id = id;
    _entries.push_back(
        Entry{.id = id, .handle = handle, .owner = &owner, .armedFrame = 0, .endOfFrameArmed = false});
    ++_passes;  // keeps the entry where it is while its first step runs
    Resume(_entries.size() - 1);
    --_passes;
    if (_passes == 0) Compact();
    return {id};
}

void Routines::Stop(RoutineHandle routine) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].id == routine.id) {
            Finish(_entries[i]);
            break;
        }
    }
    if (_passes == 0) Compact();
}

void Routines::StopAll(const Behaviour& owner) {
    // By index: a routine's locals, destroyed here, may start or stop other routines.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].owner == &owner) Finish(_entries[i]);
    }
    if (_passes == 0) Compact();
}

bool Routines::IsRunning(RoutineHandle routine) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.id == routine.id && !entry.stopped; });
}

std::size_t Routines::count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return !entry.stopped; }));
}

void Routines::RunWaits() {
    Pass(false);
}

void Routines::RunEndOfFrame() {
    // Arm reads this flag to tell waits set during this stage from those set earlier in the frame.
    _inEndOfFrame = true;
    Pass(true);
    _inEndOfFrame = false;
}

void Routines::Pass(bool endOfFrame) {
    ++_passes;
    const std::size_t count = _entries.size();  // routines started by this pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.stopped || entry.running) continue;
        RoutineWait& wait = entry.handle.promise().wait;
        // Only the ordinary pass counts time, or each frame would count twice. WaitSeconds(1.0)
        // armed in frame 5 with frames of 0.5 s has 0.5 left in frame 6 and resumes in frame 7,
        // when it reaches 0.
        if (!endOfFrame && wait.kind == RoutineWait::Kind::Seconds && entry.armedFrame < _time.frameCount()) {
            wait.remaining -= wait.time == TimeMode::Game ? _time.delta() : _time.unscaledDelta();
        }
        // Resume gets an index because a condition called by Ready may start routines and so move
        // the entries.
        if (Ready(entry, endOfFrame)) Resume(i);
    }
    --_passes;
    if (_passes == 0) Compact();
}

bool Routines::Ready(const Entry& entry, bool endOfFrame) const {
    const RoutineWait& wait = entry.handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::EndOfFrame) {
        // A wait armed in frame 10 before this stage resumes at the end of frame 10; one armed
        // during the stage resumes at the end of frame 11, so a loop over EndOfFrame runs once a
        // frame.
        return endOfFrame && (entry.endOfFrameArmed || entry.armedFrame < _time.frameCount());
    }
    if (endOfFrame || entry.armedFrame >= _time.frameCount()) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return wait.remaining <= 0.0f;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Routine:
            // An id that is finished or not found counts as not running. If the awaited routine
            // ends earlier in this pass, the waiter goes on in the same pass; if it comes later in
            // the vector, the waiter resumes a frame later.
            return !IsRunning({wait.routine});
        case RoutineWait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void Routines::Resume(std::size_t index) {
    Routine::Handle handle = _entries[index].handle;
    _entries[index].running = true;
    try {
        handle.resume();
    } catch (...) {
        // The entry may have moved while the routine ran; find it again by its handle.
        for (Entry& entry : _entries) {
            if (entry.handle == handle) {
                entry.running = false;
                Finish(entry);
            }
        }
        throw;
    }
    Entry& entry = _entries[index];  // the walk keeps indices: nothing is erased during a pass
    entry.running = false;
    // A Stop made during the step could only set the flag; the coroutine is no longer running, so
    // Finish can now destroy it.
    if (entry.stopped || handle.done()) {
        Finish(entry);
    } else {
        Arm(entry);
    }
}

void Routines::Arm(Entry& entry) {
    entry.armedFrame = _time.frameCount();
    entry.endOfFrameArmed = !_inEndOfFrame;
}

void Routines::Finish(Entry& entry) {
    // Kept in a local, because the loop below needs it when entry may no longer be valid.
    const std::uint64_t id = entry.id;
    entry.stopped = true;
    // A routine that stops itself is destroyed once its resume has returned.
    if (!entry.running && entry.handle) {
        Routine::Handle handle = entry.handle;
        entry.handle = {};
        handle.destroy();  // its locals may start routines: entry is not touched after this
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Stopping passes down: if 6 has parent 5 and 7 has parent 6, finishing 5 finishes 6,
        // which finishes 7.
        if (_entries[i].parent == id && !_entries[i].stopped) Finish(_entries[i]);
    }
}

void Routines::Compact() {
    // An entry stopped during its own step still has its handle, and stays until Resume has
    // finished it.
    std::erase_if(_entries, [](const Entry& entry) { return entry.stopped && !entry.handle; });
}

}  // namespace engine
