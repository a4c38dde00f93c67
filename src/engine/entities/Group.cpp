/*
 * Keeps a group's members sorted by creation index, with a flag per entity slot beside them, and
 * tells observers when an entity enters or leaves. On a reported change the group compares the
 * matcher's verdict with the flag and acts only when they differ. Snapshots copy the list into
 * buffers borrowed from the group.
 */
#include "engine/entities/Group.h"

#include <algorithm>

#include "engine/entities/EntitiesError.h"

namespace engine {

namespace {

bool EarlierCreated(const Entity* entity, int creationIndex) {
    return entity->creationIndex() < creationIndex;
}

}  // namespace

std::vector<Entity*>::const_iterator GroupBase::Find(const Entity& entity) const {
    // Gives the member's own place, or where it belongs: among creation indices 3, 7 and 9,
    // looking for 7 gives position 1 and 8 gives position 2.
    return std::lower_bound(_entities.begin(), _entities.end(), entity.creationIndex(), EarlierCreated);
}

void GroupBase::SetMember(const Entity& entity, bool member) {
    const auto slot = static_cast<std::size_t>(entity.slot());
    if (slot >= _isMember.size()) _isMember.resize(slot + 1, 0);
    _isMember[slot] = member ? 1 : 0;
}

Entity* GroupBase::GetSingleAnyEntity() const {
    if (_entities.size() > 1)
        throw EntitiesError(ToString() + " holds " + std::to_string(_entities.size()) +
                                " entities where at most one was expected!",
                            "A single entity's component must not be added to a second entity.");
    return _entities.empty() ? nullptr : _entities.front();
}

void GroupBase::AddObserver(IGroupObserver& observer) {
    _observers.push_back(&observer);
}

void GroupBase::RemoveObserver(IGroupObserver& observer) {
    auto at = std::find(_observers.begin(), _observers.end(), &observer);
    if (at != _observers.end()) _observers.erase(at);
}

std::string GroupBase::ToString() const {
    return "Group(" + _matcher.ToString() + ")";
}

void GroupBase::Add(Entity& entity) {
    _entities.insert(Find(entity), &entity);
    SetMember(entity, true);
}

void GroupBase::Remove(Entity& entity) {
    // Needs a member: for another entity, Find points at a different one or at the end.
    _entities.erase(Find(entity));
    SetMember(entity, false);
}

void GroupBase::HandleEntitySilently(Entity& entity) {
    // A destroyed entity counts as no match, whatever components it still holds.
    const bool matches = entity.isEnabled() && _matcher.Matches(entity);
    if (matches == IsMember(entity)) return;
    if (matches)
        Add(entity);
    else
        Remove(entity);
}

void GroupBase::HandleEntity(Entity& entity, int index, const void* component) {
    const bool matches = entity.isEnabled() && _matcher.Matches(entity);
    if (matches == IsMember(entity)) return;
    if (matches) {
        // List and flag change before the calls, so observers see the new membership.
        Add(entity);
        // Observers may add observers (a collector made in a callback): walk by position.
        for (std::size_t i = 0; i < _observers.size(); ++i)
            _observers[i]->OnEntityAdded(*this, entity, index, component);
    } else {
        Remove(entity);
        for (std::size_t i = 0; i < _observers.size(); ++i)
            _observers[i]->OnEntityRemoved(*this, entity, index, component);
    }
}

GroupSnapshotBase::GroupSnapshotBase(GroupBase& group) : _group(group) {
    if (!group._spareBuffers.empty()) {
        _entries = std::move(group._spareBuffers.back());
        group._spareBuffers.pop_back();
    }
    // A recycled buffer still holds old entries; clearing drops them but keeps the capacity.
    _entries.clear();
    for (Entity* entity : group._entities) _entries.push_back({entity, entity->creationIndex()});
}

GroupSnapshotBase::~GroupSnapshotBase() {
    // Each live snapshot has its own buffer, so nested walks do not clash; the group must outlive
    // them.
    _group._spareBuffers.push_back(std::move(_entries));
}

}  // namespace engine
