/*
 * Turns finger events into handler calls and keeps one Pointer for each finger that is down. A
 * press resolves its handlers once and stores them as weak handles; later events go to those
 * handles, whatever is under the finger by then. The exceptions are the click, which is checked
 * against a new raycast, and the drag, which may pass to a handler higher up. Handlers may destroy
 * objects or send more events, so a handle is looked up again just before each call.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace engine {
namespace {

// The handler interfaces do not derive from Behaviour, so the handle is reached by a cross-cast. A
// null handler casts to null and gives an empty handle.
template <typename T>
Weak<Behaviour> HandleOf(GameObject* from) {
    T* handler = FindHandler<T>(from);
    auto* behaviour = dynamic_cast<Behaviour*>(handler);
    return behaviour == nullptr ? Weak<Behaviour>() : behaviour->handle();
}

// Tests only that the behaviour still exists, not that it is enabled: one disabled after the press
// still gets the rest of its finger's events.
template <typename T>
T* Live(const Weak<Behaviour>& handle) {
    Behaviour* behaviour = handle.get();
    return behaviour == nullptr ? nullptr : dynamic_cast<T*>(behaviour);
}

}  // namespace

bool EventSystem::dragging() const {
    return std::any_of(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.dragging; });
}

PointerEvent EventSystem::EventOf(const Pointer& pointer, Vec2 delta) const {
    return {.finger = pointer.finger,
            .position = pointer.position,
            .pressPosition = pointer.pressPosition,
            .delta = delta,
            .useDragThreshold = pointer.useDragThreshold};
}

void EventSystem::Handle(const FingerEvent& event) {
    auto found = std::find_if(_pointers.begin(), _pointers.end(),
                              [&](const Pointer& p) { return p.finger == event.finger; });
    if (event.phase == FingerPhase::Down) {
        // A second down of a finger already held counts as a move, so a finger keeps its original
        // press and handlers.
        if (found != _pointers.end()) {
            Move(*found, event.position);
        } else {
            Down(event);
        }
        return;
    }
    // A finger whose down was not seen, or which has already ended, is ignored.
    if (found == _pointers.end()) return;
    // Kept as an index because a handler that sends another down can make the vector reallocate,
    // which would invalidate the iterator.
    const std::size_t index = static_cast<std::size_t>(found - _pointers.begin());
    switch (event.phase) {
        case FingerPhase::Move:
            Move(*found, event.position);
            return;
        case FingerPhase::Up:
            Up(*found, event.position);
            break;
        case FingerPhase::Cancel:
            Cancel(*found);
            break;
        case FingerPhase::Down:
            return;
    }
    // A handler may have sent more events meanwhile; find the finger again before erasing it.
    if (index < _pointers.size() && _pointers[index].finger == event.finger) {
        _pointers.erase(_pointers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Each kind of handler is looked up separately, so they may sit on different objects: pressing a
// button in a list can store the button for the click and the list for the drag. A touch that hits
// nothing is still tracked, with empty handles.
void EventSystem::Down(const FingerEvent& finger) {
    _ui.LayOut();
    const UiHit hit = _ui.Raycast(finger.position);
    GameObject* target = hit.graphic == nullptr ? nullptr : &hit.graphic->gameObject();
    // Without a canvas under the finger the same ratio is computed from the screen. On a screen
    // 1800 pixels wide it is 2, making the threshold 40 pixels.
    const float scale = hit.canvas != nullptr
                            ? hit.canvas->scale()
                            : static_cast<float>(_ui.screenSize().x) / Canvas::REFERENCE_WIDTH;
    Pointer pointer{.finger = finger.finger,
                    .pressPosition = finger.position,
                    .position = finger.position,
                    .thresholdPixels = DRAG_THRESHOLD * scale,
                    .down = HandleOf<PointerDownHandler>(target),
                    .up = HandleOf<PointerUpHandler>(target),
                    .click = HandleOf<PointerClickHandler>(target),
                    .cancel = HandleOf<PointerCancelHandler>(target),
                    .drag = HandleOf<DragHandler>(target)};
    PointerEvent event = EventOf(pointer, Vec2(0.0f));
    if (auto* handler = Live<PointerDownHandler>(pointer.down)) handler->OnPointerDown(event);
    if (auto* handler = Live<DragHandler>(pointer.drag)) {
        // Set again because OnPointerDown got the same event and may have changed it. The
        // handler's answer is then copied into the pointer, where Move reads it.
        event.useDragThreshold = true;
        handler->OnInitializePotentialDrag(event);
        pointer.useDragThreshold = event.useDragThreshold;
    }
    _pointers.push_back(pointer);
}

// The position advances even while no drag has begun, so the first OnDrag carries only the last
// step. With a threshold of 40, moves of 30 and then 15 pixels the same way start a drag whose
// delta is 15.
void EventSystem::Move(Pointer& pointer, Vec2 position) {
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    if (!pointer.dragging) {
        const Vec2 travelled = position - pointer.pressPosition;
        if (!pointer.drag.get()) return;
        if (pointer.useDragThreshold && glm::length(travelled) < pointer.thresholdPixels) return;
        PointerEvent event = EventOf(pointer, delta);
        BeginDrag(pointer, event);
        // Nobody wanted a drag this way. The press stays as it was, and the next move asks again
        // with its new total travel.
        if (!pointer.dragging) return;
    }
    // A new event, so that changes made by OnBeginDrag do not reach OnDrag.
    PointerEvent event = EventOf(pointer, delta);
    if (auto* handler = Live<DragHandler>(pointer.drag)) handler->OnDrag(event);
}

void EventSystem::BeginDrag(Pointer& pointer, PointerEvent& event) {
    // The nearest drag handler that wants a drag this way, from the potential one upward.
    const Vec2 travelled = pointer.position - pointer.pressPosition;
    Behaviour* potential = pointer.drag.get();
    GameObject* from = potential == nullptr ? nullptr : &potential->gameObject();
    DragHandler* taker = nullptr;
    while (from != nullptr) {
        DragHandler* handler = FindHandler<DragHandler>(from);
        if (handler == nullptr) break;
        if (handler->WantsDrag(travelled)) {
            taker = handler;
            break;
        }
        // Continues above the object that refused, so another drag handler on that same object is
        // not asked.
        from = dynamic_cast<Behaviour&>(*handler).gameObject().parent();
    }
    if (taker == nullptr) return;
    auto& behaviour = dynamic_cast<Behaviour&>(*taker);
    // Recorded before any handler runs, so dragging() is already true inside the callbacks below.
    pointer.drag = behaviour.handle();
    pointer.dragging = true;
    // The drag belongs to another element than the press: the press is over, with no click.
    Behaviour* pressed = pointer.up.get();
    // Objects are compared, not behaviours: a press and a drag handled by two behaviours of one
    // object leave the press running.
    if (pressed != nullptr && &pressed->gameObject() != &behaviour.gameObject()) {
        PointerEvent up = event;
        if (auto* handler = Live<PointerUpHandler>(pointer.up)) handler->OnPointerUp(up);
        // Emptied so that the finger's later up or cancel does not reach the pressed element a
        // second time.
        pointer.up = {};
        pointer.cancel = {};
    }
    // Checked apart from the release above, since the click handler may sit on another object than
    // the up handler.
    if (pointer.click.get() != nullptr && &pointer.click.get()->gameObject() != &behaviour.gameObject()) {
        pointer.eligibleForClick = false;
    }
    taker->OnBeginDrag(event);
}

void EventSystem::Up(Pointer& pointer, Vec2 position) {
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    PointerEvent event = EventOf(pointer, delta);
    // Copied before the first call: a handler that sends events can make the pointer list
    // reallocate, after which the reference must not be read.
    const Weak<Behaviour> up = pointer.up, click = pointer.click, drag = pointer.drag;
    const bool dragging = pointer.dragging, eligible = pointer.eligibleForClick;
    if (auto* handler = Live<PointerUpHandler>(up)) handler->OnPointerUp(event);
    if (eligible && click.get() != nullptr) {
        // OnPointerUp may have changed the ui, so it is laid out again before the raycast. The
        // click needs the very behaviour stored at the press, so sliding off and back still
        // clicks, but lifting over a neighbour does not.
        _ui.LayOut();
        const UiHit hit = _ui.Raycast(position);
        GameObject* target = hit.graphic == nullptr ? nullptr : &hit.graphic->gameObject();
        auto* under = dynamic_cast<Behaviour*>(FindHandler<PointerClickHandler>(target));
        if (under != nullptr && under == click.get()) {
            if (auto* handler = Live<PointerClickHandler>(click)) handler->OnPointerClick(event);
        }
    }
    if (dragging) {
        if (auto* handler = Live<DragHandler>(drag)) handler->OnEndDrag(event);
    }
}

void EventSystem::Cancel(Pointer& pointer) {
    PointerEvent event = EventOf(pointer, Vec2(0.0f));
    const Weak<Behaviour> cancel = pointer.cancel, drag = pointer.drag;
    const bool dragging = pointer.dragging;
    if (auto* handler = Live<PointerCancelHandler>(cancel)) handler->OnPointerCancel(event);
    // One behaviour that was both pressed and dragged gets a single cancel. When the drag had
    // ended the press, the first handle is empty and only the dragging one is told.
    if (dragging && !drag.SameTarget(cancel)) {
        if (auto* handler = Live<PointerCancelHandler>(drag)) handler->OnPointerCancel(event);
    }
    if (dragging) {
        if (auto* handler = Live<DragHandler>(drag)) handler->OnEndDrag(event);
    }
}

}  // namespace engine
