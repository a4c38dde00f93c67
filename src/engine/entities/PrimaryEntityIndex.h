#pragma once
/// A named lookup of the one entity per key, over a group, keyed by a value of one component.
/// An entity enters under the key of the instance added, leaves under the key of the instance
/// removed, and a replace moves it from the old key to the new one. Keys are kept in a sorted
/// array: ids, which only grow, are appended, and a steady game allocates nothing. Indexed
/// entities are retained by the index.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/entities/Context.h"
#include "engine/entities/EntitiesError.h"

namespace engine {

template <class E, class Component, class Key>
class PrimaryEntityIndex final : public IEntityIndex, private IGroupObserver {
public:
    using KeyOf = Key (*)(const Component& component);

    /// `componentIndex` is the index of Component in the group's context.
    PrimaryEntityIndex(std::string name, Group<E>& group, int componentIndex, KeyOf keyOf)
        : _name(std::move(name)), _group(group), _componentIndex(componentIndex), _keyOf(keyOf) {
        for (Entity* entity : group.entities()) Insert(*entity, KeyFromEntity(*entity));
        group.AddObserver(*this);
    }
    PrimaryEntityIndex(const PrimaryEntityIndex&) = delete;
    PrimaryEntityIndex& operator=(const PrimaryEntityIndex&) = delete;
    ~PrimaryEntityIndex() override {
        _group.RemoveObserver(*this);
        for (auto& [key, entity] : _entries) entity->Release(this);
    }

    const std::string& name() const override { return _name; }

    /// None when no entity holds the key.
    E* GetEntity(const Key& key) const {
        auto at = Find(key);
        return at != _entries.end() && at->first == key ? static_cast<E*>(at->second) : nullptr;
    }
    int count() const { return static_cast<int>(_entries.size()); }

private:
    using Entry = std::pair<Key, Entity*>;

    typename std::vector<Entry>::const_iterator Find(const Key& key) const {
        return std::lower_bound(_entries.begin(), _entries.end(), key,
                                [](const Entry& entry, const Key& wanted) { return entry.first < wanted; });
    }

    Key KeyFromEntity(const Entity& entity) const {
        return _keyOf(*entity.template Get<Component>(_componentIndex));
    }
    // A change at another index of the group's matcher leaves the key instance on the entity.
    Key KeyOfChange(const Entity& entity, int index, const void* component) const {
        return index == _componentIndex ? _keyOf(*static_cast<const Component*>(component))
                                        : KeyFromEntity(entity);
    }

    void Insert(Entity& entity, const Key& key) {
        auto at = Find(key);
        if (at != _entries.end() && at->first == key)
            throw EntitiesError("Entity index \"" + _name + "\" already holds " + at->second->ToString() +
                                    " under the key of " + entity.ToString() + "!",
                                "A primary index takes one entity per key.");
        _entries.insert(at, {key, &entity});
        entity.Retain(this);
    }

    void OnEntityAdded(GroupBase&, Entity& entity, int index, const void* component) override {
        Insert(entity, KeyOfChange(entity, index, component));
    }

    void OnEntityRemoved(GroupBase&, Entity& entity, int index, const void* component) override {
        auto at = Find(KeyOfChange(entity, index, component));
        if (at == _entries.end() || at->second != &entity) return;
        _entries.erase(at);
        entity.Release(this);
    }

    std::string _name;
    Group<E>& _group;
    int _componentIndex;
    KeyOf _keyOf;
    std::vector<Entry> _entries;  // sorted by key
};

}  // namespace engine
