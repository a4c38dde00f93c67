#pragma once
/// A context: the entities of one kind of the game (the battle world, the profile, ...), with
/// their component pools, groups, named entity indices and the links of scene objects to its
/// entities. It owns its entity objects, groups and indices; collectors, systems and links that
/// use it must be gone before it is.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/entities/Collector.h"
#include "engine/entities/ComponentType.h"
#include "engine/entities/Entity.h"
#include "engine/entities/Group.h"
#include "engine/entities/Matcher.h"

namespace engine {

/// What a context is told of its components at construction: a name and, by index, the
/// components' short names and types. The spans must outlive the context (static tables).
struct ContextInfo {
    std::string_view name;
    std::span<const std::string_view> componentNames;
    std::span<const ComponentType> componentTypes;
};

/// A named lookup of entities kept by a context (for example by an id component).
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
};

/// One watched change for a collector: a group's matcher and the group event.
struct Trigger {
    Matcher matcher;
    GroupEvent event = GroupEvent::Added;
};

class ContextBase {
public:
    using EntityCreated = std::function<void(ContextBase& context, Entity& entity)>;

    ContextBase(ContextInfo info, int startCreationIndex);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    std::string_view name() const { return _info.name; }
    const std::string& ToString() const { return _printable; }
    int totalComponents() const { return static_cast<int>(_info.componentTypes.size()); }
    std::span<const std::string_view> componentNames() const { return _info.componentNames; }
    std::span<const ComponentType> componentTypes() const { return _info.componentTypes; }

    /// Makes (or reuses) an entity with the next creation index, then tells every subscriber of
    /// the entity-created announcement before returning it.
    Entity& CreateAnyEntity();
    /// Called inside create-entity, in the order subscribed.
    void SubscribeEntityCreated(EntityCreated subscriber) { _entityCreated.push_back(std::move(subscriber)); }

    /// The living entities, in creation order.
    std::span<Entity* const> entities() const { return _entities; }
    int count() const { return static_cast<int>(_entities.size()); }
    void DestroyAllEntities();
    /// Destroys every entity and sets the creation index back to its start.
    void Reset();
    /// The creation index the next entity will get.
    int creationIndex() const { return _creationIndex; }
    /// Destroyed entities still held by an owner, and those waiting for reuse.
    int retainedEntitiesCount() const { return _retainedCount; }
    int reusableEntitiesCount() const { return static_cast<int>(_reusable.size()); }

    /// The spare instances of a component index, last in first out.
    std::vector<void*>& componentPool(int index) { return _pools[index]; }

    /// One group per distinct matcher, made on first request with every matching entity. A matcher
    /// needs an all-of or any-of index.
    GroupBase& GetAnyGroup(const Matcher& matcher);
    std::unique_ptr<Collector> CreateCollector(const Matcher& matcher, GroupEvent event = GroupEvent::Added);
    std::unique_ptr<Collector> CreateCollector(std::initializer_list<Trigger> triggers);

    /// Fails when the name is taken.
    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    /// Fails when there is no index of that name (or it is not an Index).
    template <class Index>
    Index& GetEntityIndex(std::string_view name) const {
        auto* index = dynamic_cast<Index*>(&FindEntityIndex(name));
        if (index == nullptr) FailIndexType(name);
        return *index;
    }

    /// The entity linked to a scene object, by the object's address (see EntityLink); none when
    /// the object is not linked.
    Entity* FindLinkedAnyEntity(const void* object) const;

protected:
    virtual std::unique_ptr<Entity> MakeEntity() = 0;
    virtual std::unique_ptr<GroupBase> MakeGroup(const Matcher& matcher) = 0;

private:
    friend class Entity;
    friend class EntityLink;

    void ComponentAdded(Entity& entity, int index, const void* component);
    void ComponentRemoved(Entity& entity, int index, const void* component);
    // The two steps of every replace, inline for the hot path.
    void ComponentReplaced(Entity& entity, int index, const void* previous, const void* next) {
        std::vector<GroupBase*>& groups = _groupsForIndex[index];
        for (std::size_t i = 0; i < groups.size(); ++i)
            groups[i]->UpdateEntity(entity, index, previous, next);
    }
    void ReturnToPool(int index, void* component) {
        if (!_info.componentTypes[index].shared()) _pools[index].push_back(component);
    }
    void Destroy(Entity& entity);
    void EntityReleased(Entity& entity);
    IEntityIndex& FindEntityIndex(std::string_view name) const;
    [[noreturn]] void FailIndexType(std::string_view name) const;
    void Link(const void* object, Entity& entity);
    void Unlink(const void* object);

    ContextInfo _info;
    std::string _printable;
    int _startCreationIndex;
    int _creationIndex;
    int _retainedCount = 0;
    std::vector<std::vector<void*>> _pools;
    std::vector<std::unique_ptr<Entity>> _allEntities;  // by slot
    std::vector<Entity*> _entities;                     // living, by creation index
    std::vector<Entity*> _reusable;
    std::vector<EntityCreated> _entityCreated;
    std::vector<std::unique_ptr<GroupBase>> _groups;
    std::vector<GroupBase*> _singleIndexGroups;            // the all-of group of one index, by index
    std::vector<std::vector<GroupBase*>> _groupsForIndex;  // the groups whose matcher names an index
    std::vector<std::unique_ptr<IEntityIndex>> _indices;
    std::vector<std::pair<const void*, Entity*>> _links;  // sorted by object
};

/// A context of the entity class E.
template <class E>
class Context : public ContextBase {
public:
    explicit Context(ContextInfo info, int startCreationIndex = 0) : ContextBase(info, startCreationIndex) {}

    E& CreateEntity() { return static_cast<E&>(CreateAnyEntity()); }
    Group<E>& GetGroup(const Matcher& matcher) { return static_cast<Group<E>&>(GetAnyGroup(matcher)); }
    E* FindLinkedEntity(const void* object) const { return static_cast<E*>(FindLinkedAnyEntity(object)); }

protected:
    std::unique_ptr<Entity> MakeEntity() override { return std::make_unique<E>(); }
    std::unique_ptr<GroupBase> MakeGroup(const Matcher& matcher) override {
        return std::make_unique<Group<E>>(matcher);
    }
};

}  // namespace engine
