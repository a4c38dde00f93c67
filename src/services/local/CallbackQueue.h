#pragma once
/// What a local stand-in hands back to its listener: each call runs in the service-callback stage
/// (the first stage) of a later frame than the one it was posted in, never inside the call that
/// posted it, so the game meets the same timing as with a vendor's library.

#include "engine/scene/FrameStage.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class World;
}

class CallbackQueue final {
public:
    CallbackQueue() = default;
    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;
    /// Calls not yet delivered are dropped.
    ~CallbackQueue();

    /// The first post joins the world's frame; the world must outlive the queue. Calls run in
    /// the order posted; a call posted by a call waits for a later frame.
    void Post(engine::World& world, std::function<void()> call);
    std::size_t waiting() const { return _entries.size(); }

private:
    struct Entry {
        long long postedFrame;
        std::function<void()> call;
    };

    void Deliver();

    engine::World* _world = nullptr;
    engine::StageId _stage;
    std::vector<Entry> _entries;  // in posting order, so by frame
};
