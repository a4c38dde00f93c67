#pragma once
/// The entities of a context that a matcher accepts, kept current as components change, in
/// creation order. A context makes one group per distinct matcher, on its first request.
///
/// A system that walks a group while it creates, changes or destroys entities walks a Snapshot:
/// it visits the entities that were in the group when the walk began and still are at their turn.
/// Snapshot buffers are recycled, so a steady frame's walks allocate nothing.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/entities/Entity.h"
#include "engine/entities/Matcher.h"

namespace engine {

class GroupBase;

/// What a collector watches for in a group.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// Told of each entity that enters or leaves a group, with the component of the change: the new
/// instance on an addition, the old one on a removal. A replace of a component that the matcher
/// names is told as a removal (old instance) followed by an addition (new instance); membership
/// does not change.
class IGroupObserver {
public:
    virtual void OnEntityAdded(GroupBase& group, Entity& entity, int index, const void* component) = 0;
    virtual void OnEntityRemoved(GroupBase& group, Entity& entity, int index, const void* component) = 0;
    /// A replace: by default the removal of the old instance, then the addition of the new one.
    virtual void OnEntityReplaced(GroupBase& group, Entity& entity, int index, const void* previous,
                                  const void* next) {
        OnEntityRemoved(group, entity, index, previous);
        OnEntityAdded(group, entity, index, next);
    }

protected:
    ~IGroupObserver() = default;
};

class GroupBase {
public:
    explicit GroupBase(Matcher matcher) : _matcher(std::move(matcher)) {}
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase() = default;

    const Matcher& matcher() const { return _matcher; }
    int count() const { return static_cast<int>(_entities.size()); }
    /// None when empty, the one entity, or a failure when the group holds more than one.
    Entity* GetSingleAnyEntity() const;
    /// The live list, in creation order. Walking it while the context changes is a fault; walk a
    /// snapshot instead.
    std::span<Entity* const> entities() const { return _entities; }

    /// Observers are told in the order they were added; the group does not own them.
    void AddObserver(IGroupObserver& observer);
    void RemoveObserver(IGroupObserver& observer);

    /// "Group(AllOf(Health))".
    std::string ToString() const;

    // The context keeps the group current through these three.
    void HandleEntitySilently(Entity& entity);
    void HandleEntity(Entity& entity, int index, const void* component);
    void UpdateEntity(Entity& entity, int index, const void* previous, const void* next) {
        if (!IsMember(entity)) return;
        for (std::size_t i = 0; i < _observers.size(); ++i)
            _observers[i]->OnEntityReplaced(*this, entity, index, previous, next);
    }

    /// One entry of a snapshot: the creation index tells a recycled object from the one taken.
    struct SnapshotEntry {
        Entity* entity;
        int creationIndex;
    };

private:
    std::vector<Entity*>::const_iterator Find(const Entity& entity) const;
    void Add(Entity& entity);
    void Remove(Entity& entity);

    Matcher _matcher;
    bool IsMember(const Entity& entity) const {
        const auto slot = static_cast<std::size_t>(entity.slot());
        return slot < _isMember.size() && _isMember[slot] != 0;
    }
    void SetMember(const Entity& entity, bool member);

    std::vector<Entity*> _entities;       // sorted by creation index
    std::vector<std::uint8_t> _isMember;  // by entity slot: the membership test of every change
    std::vector<IGroupObserver*> _observers;
    std::vector<std::vector<SnapshotEntry>> _spareBuffers;

    friend class GroupSnapshotBase;
};

/// A copy of a group's members at one moment; iteration skips the entities that were destroyed,
/// reused or left the group since. Its buffer comes from the group's spares and goes back to them.
class GroupSnapshotBase {
public:
    explicit GroupSnapshotBase(GroupBase& group);
    GroupSnapshotBase(const GroupSnapshotBase&) = delete;
    GroupSnapshotBase& operator=(const GroupSnapshotBase&) = delete;
    ~GroupSnapshotBase();

protected:
    using Entry = GroupBase::SnapshotEntry;

    bool IsCurrent(const Entry& entry) const {
        return entry.entity->creationIndex() == entry.creationIndex && entry.entity->isEnabled() &&
               _group.matcher().Matches(*entry.entity);
    }

    GroupBase& _group;
    std::vector<Entry> _entries;
};

template <class E>
class GroupSnapshot final : public GroupSnapshotBase {
public:
    using GroupSnapshotBase::GroupSnapshotBase;

    class Iterator {
    public:
        Iterator(const GroupSnapshot& owner, const Entry* at) : _owner(&owner), _at(at) { Skip(); }
        E& operator*() const { return static_cast<E&>(*_at->entity); }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            const Entry* end = _owner->_entries.data() + _owner->_entries.size();
            while (_at != end && !_owner->IsCurrent(*_at)) ++_at;
        }
        const GroupSnapshot* _owner;
        const Entry* _at;
    };

    Iterator begin() const { return Iterator(*this, _entries.data()); }
    Iterator end() const { return Iterator(*this, _entries.data() + _entries.size()); }
};

/// A group whose members are of the entity class E.
template <class E>
class Group final : public GroupBase {
public:
    using GroupBase::GroupBase;

    E* GetSingleEntity() const { return static_cast<E*>(GetSingleAnyEntity()); }
    /// For `for (E& entity : group.Snapshot())`; the snapshot lives as long as the loop.
    GroupSnapshot<E> Snapshot() { return GroupSnapshot<E>(*this); }
};

}  // namespace engine
