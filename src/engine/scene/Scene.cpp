/*
 * Finds and creates a scene's root objects, and tells whether a queued load or unload is done by
 * searching the world's pending list for its id.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->name() == name) return root.get();
    }
    return nullptr;
}

GameObject& Scene::CreateRoot(std::string name) {
    _roots.push_back(std::unique_ptr<GameObject>(new GameObject(_world, *this, std::move(name))));
    GameObject& made = *_roots.back();
    _world.Made(made);
    return made;
}

bool SceneOperation::isDone() const {
    // A default-made operation has no world and counts as done, so waiting for it can't hang.
    if (!world) return true;
    return std::none_of(world->_pendingScenes.begin(), world->_pendingScenes.end(),
                        [&](const auto& pending) { return pending.id == id; });
}

RoutineAwait WaitFor(SceneOperation operation) {
    return WaitUntil([operation] { return operation.isDone(); });
}

}  // namespace engine
