/*
 * Links objects into a tree of unique_ptr lists, where a change of parent takes the object out of
 * one list and pushes it into another. SetActive, SetParent, CreateChild and Attach first bring
 * the object's own fields up to date and then hand over to the World, from which behaviour
 * callbacks may run. Destroy only marks the object through the World.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {

// The scale that a world matrix applies along each of its axes, ignoring shear.
Vec3 LossyScale(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

}  // namespace

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : _world(world), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Handles find the object gone before any of its parts is taken down.
    _life.reset();
    _use.reset();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _world.Refresh(*this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == _parent || _dying) return;
    // Walks up from the new parent before anything changes. If this object were above it, the
    // subtree would end up owning itself, cut off from its scene.
    for (const GameObject* above = parent; above; above = above->_parent) {
        if (above == this) {
            Log::Error("'{}' can't be moved under itself or its own descendant", _name);
            return;
        }
    }
    // Read while the old parent still determines them; after the relinking they would describe the
    // new placement.
    const Vec3 worldPosition = _transform.worldPosition();
    const Quat worldRotation = _transform.worldRotation();
    const Vec3 worldScale = LossyScale(_transform.worldMatrix());

    std::unique_ptr<GameObject> self = TakeOut(_parent ? _parent->_children : _scene->_roots, *this);
    Scene& scene = parent ? *parent->_scene : *_scene;
    _parent = parent;
    ++_world._placementRevision;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        scene._roots.push_back(std::move(self));
    }
    // Each object stores its scene, so a change has to reach the whole subtree.
    if (&scene != _scene) {
        std::vector<GameObject*> walk{this};
        while (!walk.empty()) {
            GameObject* next = walk.back();
            walk.pop_back();
            next->_scene = &scene;
            for (const auto& child : next->_children) walk.push_back(child.get());
        }
    }
    if (keepWorldPlacement) {
        _transform.worldPosition(worldPosition);
        _transform.worldRotation(worldRotation);
        const Vec3 parentScale = parent ? LossyScale(parent->_transform.worldMatrix()) : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 is stored as 3.
        _transform.localScale(worldScale / parentScale);
    }
    _world.Refresh(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        // A child is tested before its subtree, and that subtree before the next sibling: with
        // children A (holding an X) and X, a search for X returns the one under A.
        if (child->_name == name) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<GameObject>(new GameObject(_world, *_scene, std::move(name)));
    child->_parent = this;
    GameObject& made = *child;
    _children.push_back(std::move(child));
    _world.Made(made);
    return made;
}

void GameObject::Destroy() {
    _world.MarkDestroyed(*this);
}

void GameObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    // Set before Attached, because OnCreate and OnEnable may run there and gameObject()
    // dereferences this pointer.
    behaviour->_object = this;
    Behaviour& attached = *behaviour;
    _behaviours.push_back(std::move(behaviour));
    _world.Attached(attached);
}

std::unique_ptr<GameObject> GameObject::TakeOut(std::vector<std::unique_ptr<GameObject>>& owners,
                                                GameObject& object) {
    auto found =
        std::find_if(owners.begin(), owners.end(), [&](const auto& owned) { return owned.get() == &object; });
    if (found == owners.end()) return nullptr;
    // Moved out before the erase, which would otherwise delete the object along with its slot.
    std::unique_ptr<GameObject> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace engine
