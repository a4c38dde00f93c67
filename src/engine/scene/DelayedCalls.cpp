/*
 * Keeps pending calls in one vector that Schedule appends to and Run walks. Cancel and CancelAll
 * merely set a flag; entries leave the vector in the sweep that ends Run, so cancelling from
 * inside a running call never shifts the walk.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Schedule(const Behaviour& owner, Weak<GameObject> life, std::string name, float seconds,
                            TimeMode time, std::function<void()> call) {
    _entries.push_back(Entry{.owner = &owner,
                             .life = std::move(life),
                             .name = std::move(name),
                             .remaining = seconds,
                             .time = time,
                             .armedFrame = _time.frameCount(),
                             .call = std::move(call)});
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
    for (Entry& entry : _entries) {
        if (entry.owner == &owner && entry.name == name) entry.cancelled = true;
    }
}

void DelayedCalls::CancelAll(const Behaviour& owner) {
    for (Entry& entry : _entries) {
        if (entry.owner == &owner) entry.cancelled = true;
    }
}

bool DelayedCalls::IsScheduled(const Behaviour& owner, std::string_view name) const {
    // A cancelled entry, or one whose object is gone, can still sit in the vector until the next
    // sweep, hence both tests.
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.owner == &owner && entry.name == name && !entry.cancelled && entry.life;
    });
}

void DelayedCalls::Run() {
    const std::size_t count = _entries.size();  // calls scheduled by these calls wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.cancelled) continue;
        if (!entry.life) {
            entry.cancelled = true;
            continue;
        }
        // Time counts from the frame after scheduling: 0.5 s armed in frame 10 with frames of 0.2
        // s goes 0.3, 0.1, -0.1 and fires in frame 13.
        if (entry.armedFrame >= _time.frameCount()) continue;
        entry.remaining -= entry.time == TimeMode::Game ? _time.delta() : _time.unscaledDelta();
        if (entry.remaining > 0.0f) continue;
        entry.cancelled = true;  // spent; marked first, so that the call may cancel or reschedule its name
        // Moved to a local, since an append may reallocate the vector and with it the function
        // being run.
        std::function<void()> call = std::move(entry.call);
        call();  // may append to _entries: entry is not touched after this
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace engine
