#pragma once
/// Weak handles: how anything that outlives a frame (a tween, a routine, a delayed call, a service
/// callback, the pool) refers to a scene object or one of its behaviours. A handle finds its target
/// gone once the object is destroyed, and a use handle also once the object is returned to the pool.

#include <memory>

namespace engine {

/// The token whose life a handle watches; it carries nothing.
struct Anchor final {};

template <typename T>
class Weak final {
public:
    Weak() = default;
    Weak(T* target, const std::shared_ptr<const Anchor>& anchor) : _target(target), _anchor(anchor) {}
    /// A handle of a part of another handle's target (a behaviour of an object): it lives as long.
    template <typename U>
    Weak(T* part, const Weak<U>& whole) : _target(part), _anchor(whole._anchor) {}

    /// The target, or null once it is gone.
    T* get() const { return _anchor.expired() ? nullptr : _target; }
    explicit operator bool() const { return get() != nullptr; }
    /// Only for a handle just checked; the target must still be there.
    T* operator->() const { return get(); }

    /// Whether the two handles were taken of the same target (gone or not).
    bool SameTarget(const Weak& other) const { return _target == other._target; }

    /// A handle of a base of the target, watching the same anchor.
    template <typename Base>
    operator Weak<Base>() const {
        std::shared_ptr<const Anchor> anchor = _anchor.lock();
        if (!anchor) return {};
        return Weak<Base>(static_cast<Base*>(_target), anchor);
    }

private:
    template <typename U>
    friend class Weak;

    T* _target = nullptr;
    std::weak_ptr<const Anchor> _anchor;
};

}  // namespace engine
