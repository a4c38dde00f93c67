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
    return std::lower_bound(_entities.begin(), _entities.end(), entity.creationIndex(), EarlierCreated);
}

bool GroupBase::ContainsEntity(const Entity& entity) const {
    auto at = Find(entity);
    return at != _entities.end() && *at == &entity;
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

void GroupBase::Add(Entity& entity, std::vector<Entity*>::const_iterator at) {
    _entities.insert(at, &entity);
}

void GroupBase::HandleEntitySilently(Entity& entity) {
    auto at = Find(entity);
    const bool contained = at != _entities.end() && *at == &entity;
    if (_matcher.Matches(entity)) {
        if (!contained) Add(entity, at);
    } else if (contained) {
        _entities.erase(at);
    }
}

void GroupBase::HandleEntity(Entity& entity, int index, const void* component) {
    auto at = Find(entity);
    const bool contained = at != _entities.end() && *at == &entity;
    const bool matches = entity.isEnabled() && _matcher.Matches(entity);
    if (matches == contained) return;
    if (matches) {
        Add(entity, at);
        // Observers may add observers (a collector made in a callback): walk by position.
        for (std::size_t i = 0; i < _observers.size(); ++i)
            _observers[i]->OnEntityAdded(*this, entity, index, component);
    } else {
        _entities.erase(at);
        for (std::size_t i = 0; i < _observers.size(); ++i)
            _observers[i]->OnEntityRemoved(*this, entity, index, component);
    }
}

void GroupBase::UpdateEntity(Entity& entity, int index, const void* previous, const void* next) {
    if (!ContainsEntity(entity)) return;
    for (std::size_t i = 0; i < _observers.size(); ++i)
        _observers[i]->OnEntityRemoved(*this, entity, index, previous);
    for (std::size_t i = 0; i < _observers.size(); ++i)
        _observers[i]->OnEntityAdded(*this, entity, index, next);
}

GroupSnapshotBase::GroupSnapshotBase(GroupBase& group) : _group(group) {
    if (!group._spareBuffers.empty()) {
        _entries = std::move(group._spareBuffers.back());
        group._spareBuffers.pop_back();
    }
    _entries.clear();
    for (Entity* entity : group._entities) _entries.push_back({entity, entity->creationIndex()});
}

GroupSnapshotBase::~GroupSnapshotBase() {
    _group._spareBuffers.push_back(std::move(_entries));
}

}  // namespace engine
