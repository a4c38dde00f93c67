#pragma once
/// Delayed calls of a behaviour's method, named so that they can be cancelled by name. A call
/// runs in the routine stage of the first frame, after the one it was scheduled in, by which its
/// delay has passed, and only while its object has not been destroyed or returned to the pool.
/// Calls go on while the object is inactive.

#include "engine/core/Time.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

class DelayedCalls final {
public:
    explicit DelayedCalls(const FrameTime& time) : _time(time) {}

    /// Several calls of one name may wait at once. The owner tags the call for cancelling.
    void Schedule(const Behaviour& owner, Weak<GameObject> life, std::string name, float seconds,
                  TimeMode time, std::function<void()> call);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsScheduled(const Behaviour& owner, std::string_view name) const;

    /// The routine stage's first step. Calls scheduled by a call wait for a later frame.
    void Run();

private:
    struct Entry {
        const Behaviour* owner;
        Weak<GameObject> life;
        std::string name;
        float remaining;
        TimeMode time;
        long long armedFrame;
        std::function<void()> call;
        bool cancelled = false;
    };

    const FrameTime& _time;
    std::vector<Entry> _entries;
};

}  // namespace engine
