#pragma once
/// A scene object: a name, a transform, children and behaviours. A parent owns its children and
/// a scene its root objects; everyone else borrows them within a frame, or keeps a Weak handle
/// across frames. Destruction waits for the end of the frame.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject final {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void name(std::string name) { _name = std::move(name); }
    World& world() const { return _world; }
    Scene& scene() const { return *_scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    /// Active itself, under active parents, and fully built.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Calls the life of every behaviour that this wakes or puts to sleep before returning.
    void SetActive(bool active);

    GameObject* parent() const { return _parent; }
    /// Moves the object under a new parent, or among the roots of its scene when null; it then
    /// belongs to the parent's scene. Keeps the local placement, or the world one when asked.
    /// Refused (and logged) for the object itself or one of its descendants.
    void SetParent(GameObject* parent, bool keepWorldPlacement = false);
    std::size_t childCount() const { return _children.size(); }
    GameObject& child(std::size_t index) const { return *_children[index]; }
    /// The first direct child of that name, or null.
    GameObject* FindChild(std::string_view name) const;
    /// The first object of that name in the subtree below, depth first, or null.
    GameObject* FindDescendant(std::string_view name) const;
    /// A new active child at the local origin.
    GameObject& CreateChild(std::string name);

    /// Constructs the behaviour with the given settings and attaches it. On an object already
    /// active and built, OnCreate and OnEnable run before this returns.
    template <std::derived_from<Behaviour> T, typename... Args>
    T& AddBehaviour(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        Attach(std::move(behaviour));
        return added;
    }
    /// The first behaviour that is a T (a class or an interface), or null.
    template <typename T>
    T* Get() const {
        for (const auto& behaviour : _behaviours) {
            if constexpr (std::is_final_v<T> && std::derived_from<T, Behaviour>) {
                // Nothing derives from a final class, so its exact type answers at a fraction of
                // the cost of a cast that searches the hierarchy; views ask this on every contact.
                if (typeid(*behaviour) == typeid(T)) return static_cast<T*>(behaviour.get());
            } else if (auto* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t behaviourCount() const { return _behaviours.size(); }
    Behaviour& behaviour(std::size_t index) const { return *_behaviours[index]; }

    /// Destroys the object and its subtree at the end of the frame; until then it goes on.
    void Destroy();
    bool destroyed() const { return _destroyed; }

    /// Finds the object gone once it is destroyed or returned to the pool: the handle that tweens,
    /// delayed calls and callbacks keep.
    Weak<GameObject> handle() const { return Weak<GameObject>(const_cast<GameObject*>(this), _use); }
    /// Finds the object gone only once it is destroyed: the pool's own handle.
    Weak<GameObject> lifetimeHandle() const { return Weak<GameObject>(const_cast<GameObject*>(this), _life); }

private:
    friend class World;
    friend class Scene;
    friend class Pool;

    GameObject(World& world, Scene& scene, std::string name);
    void Attach(std::unique_ptr<Behaviour> behaviour);
    /// Takes the object out of the list that owns it (a parent's children or a scene's roots).
    static std::unique_ptr<GameObject> TakeOut(std::vector<std::unique_ptr<GameObject>>& owners,
                                               GameObject& object);

    World& _world;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::string _name;
    Transform _transform{*this};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::shared_ptr<const Anchor> _life = std::make_shared<const Anchor>();
    std::shared_ptr<const Anchor> _use = std::make_shared<const Anchor>();
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _built = false;      // the template or scene that makes it has finished wiring it
    bool _destroyed = false;  // Destroy was called
    bool _dying = false;      // being taken down by the present stage; never wakes again
};

}  // namespace engine
