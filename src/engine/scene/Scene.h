#pragma once
/// A scene: a named set of root objects, loaded and unloaded as a whole. The world keeps the boot
/// scene for the whole program and loads the others additively above it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class World;

class Scene final {
public:
    Scene(World& world, std::string name) : _world(world), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    World& world() const { return _world; }

    std::size_t rootCount() const { return _roots.size(); }
    GameObject& root(std::size_t index) const { return *_roots[index]; }
    GameObject* FindRoot(std::string_view name) const;
    /// A new active root object at the origin.
    GameObject& CreateRoot(std::string name);

    /// The behaviour that controls the scene: while the scene loads it is created after every
    /// other behaviour of the scene. Set by the scene's builder; null when it has none.
    Behaviour* controller() const { return _controller; }
    void controller(Behaviour* controller) { _controller = controller; }

private:
    friend class World;
    friend class GameObject;

    World& _world;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    Behaviour* _controller = nullptr;
};

/// Fills a scene being loaded with its objects. Nothing of it is created or enabled before the
/// builder returns.
using SceneBuilder = std::function<void(Scene& scene)>;

/// An asynchronous load or unload; done on a later frame. Keep it, or co_await WaitFor(it).
struct SceneOperation {
    World* world = nullptr;
    std::uint64_t id = 0;
    bool isDone() const;
};

/// Resumes a routine in the first routine stage after the operation is done.
RoutineAwait WaitFor(SceneOperation operation);

}  // namespace engine
