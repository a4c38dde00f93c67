/*
 * Records finger events in order and tracks which fingers are held. The two lists are separate, so
 * clearing a frame's events leaves held fingers able to move and lift in later frames.
 */
#include "engine/core/Touch.h"

#include <algorithm>

namespace engine {

TouchQueue::Held* TouchQueue::Find(std::int64_t finger) {
    auto found =
        std::find_if(_down.begin(), _down.end(), [finger](const Held& h) { return h.finger == finger; });
    // The pointer leads into _down, so it is good only until that list next changes.
    return found == _down.end() ? nullptr : &*found;
}

bool TouchQueue::IsDown(std::int64_t finger) const {
    return std::any_of(_down.begin(), _down.end(), [finger](const Held& h) { return h.finger == finger; });
}

void TouchQueue::Down(std::int64_t finger, Vec2 position) {
    if (IsDown(finger)) {
        Move(finger, position);
        return;
    }
    _down.push_back({finger, position});
    _events.push_back({finger, FingerPhase::Down, position});
}

void TouchQueue::Move(std::int64_t finger, Vec2 position) {
    Held* held = Find(finger);
    // A move to the same position adds no event.
    if (held == nullptr || held->position == position) return;
    held->position = position;
    _events.push_back({finger, FingerPhase::Move, position});
}

void TouchQueue::Up(std::int64_t finger, Vec2 position) {
    if (!IsDown(finger)) return;
    std::erase_if(_down, [finger](const Held& h) { return h.finger == finger; });
    _events.push_back({finger, FingerPhase::Up, position});
}

void TouchQueue::CancelAll() {
    // The held list supplies the events, so it is emptied only afterwards. A later Up for one of
    // these fingers is then dropped.
    for (const Held& held : _down) _events.push_back({held.finger, FingerPhase::Cancel, held.position});
    _down.clear();
}

}  // namespace engine
