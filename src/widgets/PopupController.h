#pragma once
/// The base of every popup and overlay: an optional full-screen backdrop and an optional window,
/// opened with a fade and a shrink from three times the size and closed the reverse way. What a
/// popup leads to (the chosen action, the next state) runs in the completion of Show or Hide,
/// after the animation. All of it runs in real time: run popups open while the game stands still.
///
/// From the start of Hide the popup ignores its buttons' taps (WhileOpen), so no follow-up runs
/// twice however fast the player taps during the closing fade.

#include "engine/scene/Behaviour.h"

#include <functional>

namespace engine {
class Fadable;
class Transform;
}  // namespace engine

class PopupController : public engine::Behaviour {
public:
    static constexpr float DEFAULT_TWEEN_TIME = 0.5f;  // seconds
    static constexpr float WINDOW_START_SCALE = 3.0f;

    // The two fading parts, each a group of its own object (Theme::FadeGroup); either may be none.
    engine::Fadable* background = nullptr;
    engine::Fadable* window = nullptr;
    engine::Transform* windowTransform = nullptr;  // the window's; set with it
    float tweenTime = DEFAULT_TWEEN_TIME;

    /// Activates the popup at once, without animation.
    void ShowForce();
    /// Opens it; `done` runs once it is open (at once, inside the call, when it already was).
    void Show(std::function<void()> done = {});
    /// Closes it, open or not: after tweenTime the object is deactivated, then `done` runs.
    void Hide(std::function<void()> done = {});

    bool isOpen() const;
    /// Hide has begun and no Show has opened it since.
    bool closing() const { return _closing; }

protected:
    void OnCreate() override;
    /// The action, run only while the popup is not closing: what every button of a popup is
    /// bound through.
    std::function<void()> WhileOpen(std::function<void()> action);

private:
    bool _closing = false;
};

/// The overlay that covers the screen while scenes and rooms change.
class LoadingUI final : public PopupController {};
/// The overlay shown while a rewarded video is on its way.
class WaitingUI final : public PopupController {};
