#pragma once
/// A list that a finger scrolls: its content (a child of the viewport, usually laid out by a
/// grid or a column that fits it) moves under the viewport, which should carry a RectMask. After
/// a flick the content glides on and slows down; pulled past an end it stretches back elastically.
/// It moves in real time, so a paused game still scrolls its menus.
///
/// A page scroller is a sideways scroll view that comes to rest on whole pages, each the
/// viewport's width.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Signal.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

/// Follows a target as a critically damped spring that takes about smoothTime seconds;
/// velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

class ScrollView : public Behaviour, public DragHandler {
public:
    static constexpr float STOP_SPEED = 1.0f;       // canvas units a second below which it stops
    static constexpr float SETTLE_TIME = 0.15f;     // seconds to glide to a position asked for
    static constexpr float SETTLE_DISTANCE = 0.5f;  // canvas units from a resting place that count as there
    static constexpr float RUBBER = 0.55f;          // how stiff the stretch past an end feels

    UiRect* content = nullptr;   // borrowed; a child of the viewport
    UiRect* viewport = nullptr;  // borrowed; its own rectangle when null
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the speed left after a second of gliding
    float elasticity = 0.1f;          // seconds to spring back from past an end

    /// Canvas units a second.
    Vec2 velocity() const { return _velocity; }
    bool dragging() const { return _dragging; }
    void StopMovement();
    /// Moves the content to an anchored position, gliding there or at once.
    void ScrollTo(Vec2 contentPosition, bool animated = true);
    /// How far the content is past the viewport's edges to where it may rest (0 when within).
    Vec2 Overshoot() const;

    void OnInitializePotentialDrag(PointerEvent& event) override;
    bool WantsDrag(Vec2 delta) const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Update() override;
    UiRect& view() const;
    /// The content's rectangle in the viewport's space, moved by delta.
    Rect ContentBounds(Vec2 delta = Vec2(0.0f)) const;
    Vec2 Offset(Vec2 delta) const;
    bool AxisOn(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// Puts the content at an anchored position, leaving any glide as it is.
    void Place(Vec2 contentPosition);

    std::optional<Vec2> _target;  // where the content glides to, when asked

private:
    Vec2 _velocity{0.0f};
    Vec2 _pointerStart{0.0f};
    Vec2 _contentStart{0.0f};
    Vec2 _previous{0.0f};
    bool _dragging = false;
    bool _laidOut = false;  // a layout has placed the content since the list was shown
};

class PageScroller final : public ScrollView {
public:
    static constexpr float FLICK_SPEED = 500.0f;  // canvas units a second that turn a page

    PageScroller() {
        horizontal = true;
        vertical = false;
        inertia = false;
    }

    /// Called with the new page when a drag or ScrollToPage sets off for another page.
    Signal<int> onPageChanged;

    int pageCount() const;
    /// The page it rests on or is gliding to.
    int page() const { return _page; }
    void ScrollToPage(int page, bool animated = true);

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    float pageWidth() const;
    /// Pages from the first to where the content is now, fractional.
    float position() const;

    int _page = 0;
    int _dragStartPage = 0;
};

}  // namespace engine
