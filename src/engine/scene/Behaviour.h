#pragma once
/// The base of everything that gives a scene object behaviour. The world calls a behaviour's
/// life in this order, each on the main thread:
/// - settings are wired between construction and the first callback (by the template or by the
///   code that adds the behaviour), so an Init called on an inactive object comes before OnCreate;
/// - OnCreate once, when the object first becomes active in the hierarchy, inside the call that
///   activates it (whether or not this behaviour is enabled);
/// - OnEnable each time the behaviour becomes enabled on an active object, OnDisable each time it
///   stops being so; deactivating an object stops its routines;
/// - Update once a frame while enabled on an active object, in the per-frame stage, lower update
///   order first;
/// - OnDestroy at the end of the frame in which the object was destroyed, after OnDisable (for a
///   whole unloading scene: after every OnDisable of the scene), and only if OnCreate ran.
/// gameObject() and world() are valid from the moment AddBehaviour returns.

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class GameObject;
class Transform;
class World;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    GameObject& gameObject() const { return *_object; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return _enabled; }
    /// Enabling or disabling on an active object calls OnEnable or OnDisable at once.
    void enabled(bool value);
    /// Enabled on an object active in the hierarchy: OnEnable has run and OnDisable not since.
    bool isActiveAndEnabled() const { return _live; }
    int updateOrder() const { return _updateOrder; }

    /// A handle that finds this behaviour gone once its object is destroyed or pooled.
    Weak<Behaviour> handle() const;

    /// Runs the routine's first step at once. An object inactive in the hierarchy starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Calls the function after the delay, unless cancelled or the object is gone (see
    /// DelayedCalls). The name stands for the method called, for CancelInvoke.
    void Invoke(std::string name, float seconds, std::function<void()> call, TimeMode time = TimeMode::Game);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

protected:
    Behaviour() = default;

    /// For a constructor: where this behaviour's Update runs among the others, lower first; equal
    /// orders run in the order they were enabled.
    void updateOrder(int order) { _updateOrder = order; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* _object = nullptr;
    int _updateOrder = 0;
    bool _enabled = true;
    bool _created = false;                       // OnCreate has run
    bool _live = false;                          // OnEnable has run and OnDisable not since
    std::pair<int, std::uint64_t> _updateKey{};  // its place in the world's update list while live
};

/// A handle of a behaviour under its own type.
template <typename T>
Weak<T> WeakOf(T& behaviour) {
    return Weak<T>(&behaviour, behaviour.handle());
}

}  // namespace engine
