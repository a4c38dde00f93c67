/*
 * Holds posted calls and runs them from a stage callback of the world, handing over those stamped
 * with an earlier frame than the current one.
 */
#include "services/local/CallbackQueue.h"

#include "engine/scene/World.h"

#include <algorithm>

CallbackQueue::~CallbackQueue() {
    // The stage's lambda holds this queue, so it has to go before the queue does.
    if (_world) _world->stages().Remove(_stage);
}

void CallbackQueue::Post(engine::World& world, std::function<void()> call) {
    if (!_world) {
        _world = &world;
        _stage = world.stages().Add(engine::FrameStage::Input, "service callbacks", [this] { Deliver(); });
    }
    _entries.push_back({world.time().frameCount(), std::move(call)});
}

void CallbackQueue::Deliver() {
    const long long frame = _world->time().frameCount();
    // Entries are ordered by frame, so the first one from this frame ends the due part: with 5, 5,
    // 6 in frame 6, the two 5s run and the 6 waits.
    const auto due = std::find_if(_entries.begin(), _entries.end(),
                                  [frame](const Entry& entry) { return entry.postedFrame >= frame; });
    // Taken out first: the calls may post again, which would move the entries under a loop.
    std::vector<Entry> delivering(std::make_move_iterator(_entries.begin()), std::make_move_iterator(due));
    _entries.erase(_entries.begin(), due);
    for (Entry& entry : delivering) entry.call();
}
