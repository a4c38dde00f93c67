/*
 * Moves a content rectangle under a viewport, by finger, by glide or by spring, and adds a variant
 * that settles on whole pages. Drag handlers place the content straight from the pointer, while
 * Update runs the motion between drags and measures speed during them. The two meet in _velocity,
 * _target and _dragging. Offset tells how far a position is from one where the content may rest,
 * and both the drag's stretch and the spring back build on it. Movement goes through Place, which
 * keeps transform and anchored position in step.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The reciprocal polynomial stands in for exp(-x), which keeps the spring stable on long frames.
// With smoothTime 0.1, omega is 20, so a 0.016 s frame gives x = 0.32. The caller must keep one
// velocity per axis and pass it back on the next call, or the motion restarts from rest.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    if (seconds <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * seconds;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // passed the target: stop on it
        output = target;
        velocity = 0.0f;
    }
    return output;
}

namespace {

/// How far content pulled past an end by overStretch follows the finger.
float RubberDelta(float overStretch, float viewSize) {
    // The result keeps the sign of overStretch and nears viewSize without reaching it. In a view
    // of 400, a pull of 400 gives (1 - 1/1.55) * 400, about 142.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretch) * ScrollView::RUBBER / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

UiRect& ScrollView::view() const {
    if (viewport != nullptr) return *viewport;
    // A scroll view is made on an object with a rectangle, which it keeps for life.
    return *gameObject().Get<UiRect>();  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
}

// Ends a flick and an asked-for glide alike. Content left past an end is still pulled back by a
// later Update.
void ScrollView::StopMovement() {
    _velocity = Vec2(0.0f);
    _target.reset();
}

// The position is not clamped. One past an end is reached first, and then Update's spring brings
// the content back. A glide asked for during a drag waits until the finger lifts.
void ScrollView::ScrollTo(Vec2 contentPosition, bool animated) {
    if (content == nullptr) return;
    _velocity = Vec2(0.0f);
    if (animated) {
        _target = contentPosition;
    } else {
        _target.reset();
        Place(contentPosition);
    }
}

void ScrollView::Place(Vec2 contentPosition) {
    // The transform too, so that bounds read before the next layout see the move.
    const Vec3 local = content->transform().localPosition();
    // Shifted by the change in anchored position, so this must come before the old anchored
    // position is overwritten below. The depth is kept.
    content->transform().localPosition(
        Vec3(Vec2(local) + contentPosition - content->anchoredPosition, local.z));
    content->anchoredPosition = contentPosition;
}

// The content's local position counts as viewport space because it is a direct child of the
// viewport.
Rect ScrollView::ContentBounds(Vec2 delta) const {
    const Rect local = content->rect();
    const Vec2 at = Vec2(content->transform().localPosition()) + delta;
    return {local.min + at, local.max + at};
}

// Returns the correction to add, not the overshoot itself. With a view from 0 to 400, content from
// 50 to 1050 gives -50, and content from -700 to 300 gives 100. An axis that does not scroll stays
// 0.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 offset(0.0f);
    if (content == nullptr) return offset;
    const Rect viewBounds = view().rect();
    Rect bounds = ContentBounds(delta);
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) continue;
        // Content shorter than the view rests at its start.
        bounds.max[axis] = std::max(bounds.max[axis], bounds.min[axis] + viewBounds.size()[axis]);
        if (bounds.min[axis] > viewBounds.min[axis])
            offset[axis] = viewBounds.min[axis] - bounds.min[axis];
        else if (bounds.max[axis] < viewBounds.max[axis])
            offset[axis] = viewBounds.max[axis] - bounds.max[axis];
    }
    return offset;
}

Vec2 ScrollView::Overshoot() const {
    return Offset(Vec2(0.0f));
}

// A touch stops a flick at once, before it is known whether it becomes a drag. An asked-for glide
// keeps its target until OnBeginDrag.
void ScrollView::OnInitializePotentialDrag(PointerEvent&) {
    _velocity = Vec2(0.0f);
}

// The larger movement decides and a tie counts as sideways. A vertical list wants (3, 10) but
// refuses (10, 3) and (5, 5). With both axes on, any direction will do.
bool ScrollView::WantsDrag(Vec2 delta) const {
    const bool sideways = std::abs(delta.x) >= std::abs(delta.y);
    return (horizontal && sideways) || (vertical && !sideways) || (horizontal && vertical);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (content == nullptr) return;
    Vec2 local;
    // When the point cannot be mapped, _dragging stays unset, so the OnDrag calls that follow do
    // nothing.
    if (!view().ScreenToLocal(event.position, local)) return;
    _dragging = true;
    _target.reset();
    _pointerStart = local;
    _contentStart = content->anchoredPosition;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_dragging || content == nullptr) return;
    Vec2 local;
    if (!view().ScreenToLocal(event.position, local)) return;
    // Measured from where the drag began instead of summed step by step, so the content stays
    // under the finger and returns exactly when the finger does.
    Vec2 moved = local - _pointerStart;
    if (!horizontal) moved.x = 0.0f;
    if (!vertical) moved.y = 0.0f;
    Vec2 position = _contentStart + moved;
    const Vec2 offset = Offset(position - content->anchoredPosition);
    const Vec2 viewSize = view().size();
    for (int axis = 0; axis < 2; ++axis) {
        // Takes away the whole overshoot and gives back the softened part. Pulled 400 past the
        // start in a view of 400, offset is -400 and the position changes by -400 + 142, leaving
        // the content 142 past.
        if (offset[axis] != 0.0f) position[axis] += offset[axis] - RubberDelta(offset[axis], viewSize[axis]);
    }
    Place(position);
}

// The velocity is left alone: Update glides on with it, and PageScroller reads it to tell a flick.
void ScrollView::OnEndDrag(PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnEnable() {
    _laidOut = false;
}

void ScrollView::Update() {
    if (content == nullptr) return;
    const float seconds = world().time().unscaledDelta();
    // A frame without time would divide by zero where the drag's speed is measured.
    if (seconds <= 0.0f) return;
    // Layout runs after this stage: on the first frame shown, a list never shown before still
    // has its content where it was made, which would read as an overshoot.
    const bool laidOut = _laidOut;
    _laidOut = true;
    Vec2 position = content->anchoredPosition;
    if (!_dragging && _target) {
        for (int axis = 0; axis < 2; ++axis)
            position[axis] =
                SmoothDamp(position[axis], (*_target)[axis], _velocity[axis], SETTLE_TIME, seconds);
        // The distance covers both axes together. Snapping and dropping the target hands the
        // content to the free branch from the next Update on.
        if (glm::length(position - *_target) < SETTLE_DISTANCE) {
            position = *_target;
            _target.reset();
            _velocity = Vec2(0.0f);
        }
        Place(position);
    } else if (!_dragging) {
        const Vec2 offset = laidOut ? Offset(Vec2(0.0f)) : Vec2(0.0f);
        if (laidOut && (offset != Vec2(0.0f) || _velocity != Vec2(0.0f))) {
            for (int axis = 0; axis < 2; ++axis) {
                if (!AxisOn(axis)) {
                    _velocity[axis] = 0.0f;
                } else if (offset[axis] != 0.0f) {
                    const float rest = position[axis] + offset[axis];
                    // Starts from the speed the content already has, so a flick into an end runs a
                    // little past it before turning back.
                    position[axis] = SmoothDamp(position[axis], rest, _velocity[axis], elasticity, seconds);
                    if (std::abs(rest - position[axis]) < SETTLE_DISTANCE) {
                        position[axis] = rest;
                        _velocity[axis] = 0.0f;
                    }
                } else if (inertia) {
                    // Raising the rate to the elapsed time makes the slowdown independent of frame
                    // rate. At 0.135, a speed of 1000 is 135 after one second, whether that takes
                    // one step or sixty.
                    _velocity[axis] *= std::pow(decelerationRate, seconds);
                    // The decay alone would not reach zero, and the content would be placed again
                    // on each frame.
                    if (std::abs(_velocity[axis]) < STOP_SPEED) _velocity[axis] = 0.0f;
                    position[axis] += _velocity[axis] * seconds;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            Place(position);
        }
    } else {
        // Measured while dragging also without inertia: a page scroller turns on a flick.
        const Vec2 measured = (position - _previous) / seconds;
        // Blends in a tenth of the measure per hundredth of a second, so one uneven frame does not
        // decide the flick. Frames of 0.1 s or longer replace the old speed outright.
        _velocity = glm::mix(_velocity, measured, std::min(1.0f, seconds * 10.0f));
    }
    // Stored outside drags too, so the first speed measured in a drag does not span an older
    // movement.
    _previous = content->anchoredPosition;
}

int PageScroller::pageCount() const {
    const float width = pageWidth();
    if (content == nullptr || width <= 0.0f) return 1;
    // Rounded so that a small layout difference adds no page: 1190 over 400 is 3. The minimum of 1
    // keeps the clamp in ScrollToPage valid.
    return std::max(1, static_cast<int>(std::lround(content->size().x / width)));
}

float PageScroller::pageWidth() const {
    return view().size().x;
}

float PageScroller::position() const {
    const float width = pageWidth();
    if (content == nullptr || width <= 0.0f) return 0.0f;
    // With the view's left edge at 0, width 400 and content starting at -600, this is 1.5. It is
    // negative when pulled past the first page.
    return (view().rect().min.x - ContentBounds().min.x) / width;
}

void PageScroller::ScrollToPage(int page, bool animated) {
    if (content == nullptr) return;
    page = std::clamp(page, 0, pageCount() - 1);
    // Relative to where the content is now: at 1.25 with width 400, page 2 gives -300, which moves
    // the content left.
    const float shift = (position() - static_cast<float>(page)) * pageWidth();
    const Vec2 target = content->anchoredPosition + Vec2(shift, 0.0f);
    const bool changed = page != _page;
    _page = page;
    ScrollTo(target, animated);
    // Invoked last, so a listener that reads page() or scrolls again finds the new page and target
    // already set.
    if (changed) onPageChanged.Invoke(page);
}

void PageScroller::OnBeginDrag(PointerEvent& event) {
    _dragStartPage = _page;
    ScrollView::OnBeginDrag(event);
}

void PageScroller::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // Read before ScrollToPage, which zeroes the velocity through ScrollTo.
    const float speed = velocity().x;
    int page = static_cast<int>(std::lround(position()));
    // A flick turns one page from where the drag began, however short it was.
    if (speed < -FLICK_SPEED)
        page = _dragStartPage + 1;
    else if (speed > FLICK_SPEED)
        page = _dragStartPage - 1;
    // A negative speed moves the content left, towards the next page. From page 2, -800 gives page
    // 3. A flick off either end is clamped back to the first or last page.
    ScrollToPage(page, true);
}

}  // namespace engine
