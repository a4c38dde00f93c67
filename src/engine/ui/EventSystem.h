#pragma once
/// Pointer events: what a finger does to the ui, delivered to behaviours that implement the
/// handler interfaces below. A finger's touch goes to the top raycast target under it; each kind
/// of event goes to the nearest behaviour from there up the tree that handles it.
///
/// The life of one finger:
/// - down: OnPointerDown; the nearest drag handler gets OnInitializePotentialDrag, where it may
///   switch the drag threshold off (a joystick drags from the first movement);
/// - moves: once the finger has travelled DRAG_THRESHOLD (or at once without the threshold) the
///   nearest drag handler that wants a drag that way gets OnBeginDrag, then OnDrag for each move.
///   A drag taken by another element than the pressed one ends the press: the pressed element
///   gets OnPointerUp and will not be clicked, so dragging a list never clicks its cells;
/// - up: OnPointerUp, OnPointerClick when the finger lifts over the element it pressed and no
///   drag took the press away, then OnEndDrag;
/// - cancel (the application lost focus): OnPointerCancel to the pressed and the dragged element,
///   then OnEndDrag; nothing is clicked.
/// A touch is routed from the ui as it is laid out at that moment, so an overlay or popup shown
/// this frame already takes every new touch.

#include "engine/core/Math.h"
#include "engine/core/Touch.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Ui;

struct PointerEvent {
    std::int64_t finger = 0;
    Vec2 position{0.0f};           // pixels from the top left of the screen
    Vec2 pressPosition{0.0f};      // where the finger came down
    Vec2 delta{0.0f};              // pixels moved since the last event of this finger
    bool useDragThreshold = true;  // a potential drag handler may switch it off
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class PointerCancelHandler {
public:
    virtual ~PointerCancelHandler() = default;
    virtual void OnPointerCancel(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    /// Whether it takes a drag that set off this way (pixels); a list that scrolls only up and
    /// down leaves a sideways drag to the page scroller above it.
    virtual bool WantsDrag(Vec2 /*delta*/) const { return true; }
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

/// The first behaviour from the object up the tree that is a live T, or null.
template <typename T>
T* FindHandler(GameObject* object);

class EventSystem final {
public:
    static constexpr float DRAG_THRESHOLD = 20.0f;  // canvas units a finger travels before a drag

    explicit EventSystem(Ui& ui) : _ui(ui) {}

    void Handle(const FingerEvent& event);
    void Handle(std::span<const FingerEvent> events) {
        for (const FingerEvent& event : events) Handle(event);
    }
    /// Whether any finger's drag is running.
    bool dragging() const;

private:
    struct Pointer {
        std::int64_t finger;
        Vec2 pressPosition;
        Vec2 position;
        float thresholdPixels;
        Weak<Behaviour> down;
        Weak<Behaviour> up;
        Weak<Behaviour> click;
        Weak<Behaviour> cancel;
        Weak<Behaviour> drag;  // the potential drag handler, then the one dragging
        bool eligibleForClick = true;
        bool useDragThreshold = true;
        bool dragging = false;
    };

    void Down(const FingerEvent& finger);
    void Move(Pointer& pointer, Vec2 position);
    void Up(Pointer& pointer, Vec2 position);
    void Cancel(Pointer& pointer);
    void BeginDrag(Pointer& pointer, PointerEvent& event);
    PointerEvent EventOf(const Pointer& pointer, Vec2 delta) const;

    Ui& _ui;
    std::vector<Pointer> _pointers;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T>
T* FindHandler(GameObject* object) {
    for (; object != nullptr; object = object->parent()) {
        for (std::size_t i = 0; i < object->behaviourCount(); ++i) {
            Behaviour& behaviour = object->behaviour(i);
            if (!behaviour.isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(&behaviour)) return handler;
        }
    }
    return nullptr;
}

}  // namespace engine
