#include "engine/core/Pause.h"

#include <algorithm>

namespace engine {

std::uint64_t ApplicationPause::Listen(Listener listener) {
    _listeners.push_back({_nextId, std::move(listener)});
    return _nextId++;
}

void ApplicationPause::Unlisten(std::uint64_t id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
}

void ApplicationPause::FocusChanged(bool focused, TouchQueue& touches) {
    if (!focused) touches.CancelAll();
    Set(!focused);
}

void ApplicationPause::Set(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    // Copied ids: a listener may add or remove listeners while it is told.
    std::vector<std::uint64_t> ids;
    for (const Entry& entry : _listeners) ids.push_back(entry.id);
    for (std::uint64_t id : ids) {
        auto found =
            std::find_if(_listeners.begin(), _listeners.end(), [id](const Entry& e) { return e.id == id; });
        if (found == _listeners.end()) continue;
        Listener listener = found->listener;  // the entry may go while it runs
        listener(paused);
    }
}

}  // namespace engine
