#pragma once
/// Fingers on the screen, as the ui layer consumes them: the platform turns touches and the mouse
/// into these, and the playtest driver makes its own. Positions are pixels from the top left.

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class FingerPhase { Down, Move, Up, Cancel };

struct FingerEvent {
    std::int64_t finger = 0;  // stays the same from Down to its Up or Cancel
    FingerPhase phase = FingerPhase::Down;
    Vec2 position{0.0f};  // pixels from the top left of the screen
};

/// The finger events of one frame, in the order they happened. It keeps which fingers are down,
/// so a move or a lift of a finger it never saw go down is dropped, a second Down of a finger
/// that is down is taken as a move, and CancelAll can end every touch at once.
class TouchQueue final {
public:
    void Down(std::int64_t finger, Vec2 position);
    void Move(std::int64_t finger, Vec2 position);
    void Up(std::int64_t finger, Vec2 position);
    /// A Cancel, at its last position, for every finger that is down.
    void CancelAll();

    /// This frame's events; the consumer calls Clear once it has read them.
    std::span<const FingerEvent> events() const { return _events; }
    void Clear() { _events.clear(); }

    bool IsDown(std::int64_t finger) const;
    std::size_t fingersDown() const { return _down.size(); }

private:
    struct Held {
        std::int64_t finger;
        Vec2 position;
    };
    Held* Find(std::int64_t finger);

    std::vector<FingerEvent> _events;
    std::vector<Held> _down;
};

}  // namespace engine
