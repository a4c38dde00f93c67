#pragma once
/// The floating movement pad of the battle screen: where a finger comes down in its area the
/// pad's base is placed under it, and the knob follows the finger within padRadius. Once a frame
/// (OnUpdate, called by the heads-up display) it writes the Input JoystickInput in place: the
/// direction, the drag state and the one-frame down and up edges.
///
/// Positions are in the joystick element's own space (canvas units, y down, its pivot at the
/// origin); base and knob are children anchored at that pivot. The output is in world terms:
/// pushing the knob up the screen gives +y. One finger owns a drag from its down to its up or
/// cancel; other fingers neither move nor end it, nor start a new one meanwhile.

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>

class Contexts;
struct LibGlobals;

namespace engine {
class UiRect;
}  // namespace engine

enum class JoystickState : int;

class Joystick final : public engine::Behaviour,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::DragHandler,
                       public engine::PointerCancelHandler {
public:
    static constexpr float FADE_SECONDS = 0.3f;  // real time, so a paused game still fades

    /// Borrows the contexts for its whole life: the input it writes, the library's switches and
    /// the profile's A/B group.
    explicit Joystick(Contexts& contexts);
    ~Joystick() override;

    // Settings (borrowed objects are the joystick's own children or its own group).
    // Fades the whole joystick: the ui group on its object or above it. Held by its fading face,
    // since the ui's group and the entities' group share a name that no one file can include.
    engine::Fadable* canvasGroup = nullptr;
    float padRadius = 100.0f;  // the knob's travel; the A/B value replaces it when enabled
    float padDeadzone = 0.1f;  // a fraction of the radius; replaced when enabled too
    engine::UiRect* padBackground = nullptr;
    engine::UiRect* padController = nullptr;
    engine::Vec2 startPosition{0.0f};  // where base and knob rest
    float normalAlpha = 1.0f;
    float tapAlpha = 0.4f;

    /// The joystick created last and not yet destroyed, or null; nothing in the game needs it.
    /// Without one, the accessors below read a joystick at rest and CancelDrag does nothing.
    static Joystick* instance() { return _instance; }
    static engine::Vec2 Movement();
    static JoystickState State();
    static void CancelDrag();

    /// The knob's offset as a movement, written into the input. Once a frame.
    void OnUpdate();

    engine::Vec2 movement() const { return _movement; }
    JoystickState state() const { return _state; }
    engine::Vec2 padBackgroundPosition() const { return _padBackgroundPosition; }
    engine::Vec2 padControllerPosition() const { return _padControllerPosition; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnInitializePotentialDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerCancel(engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// A joystick put away mid-drag lets go of it, or the hero would walk on with no finger.
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The library's switches; null before a library is set.
    const LibGlobals* globals() const;
    bool hideJoystick() const;
    bool ToLocal(engine::Vec2 screen, engine::Vec2& local) const;
    void ShowPads(bool shown);
    void FadeTo(float alpha);
    void EndDrag();

    static Joystick* _instance;

    Contexts& _contexts;
    engine::Vec2 _movement{0.0f};
    engine::Vec2 _padBackgroundPosition{0.0f};
    engine::Vec2 _padControllerPosition{0.0f};
    JoystickState _state;
    std::int64_t _finger = 0;  // the finger of the running drag
    engine::TweenHandle _fade;
};
