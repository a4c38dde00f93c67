/*
 * Owns the entities, groups, entity indices and component pools of a context, and keeps a table
 * linking outside objects to entities. Entities are recycled: Destroy strips one and drops the
 * context's own retain, EntityReleased puts it on the reuse list, and CreateAnyEntity takes from
 * that list first. Groups are made on demand by GetAnyGroup, filled from the living entities and
 * from then on told of component changes through _groupsForIndex. _entities and _links are kept
 * sorted because they are searched with lower_bound.
 */
#include "engine/entities/Context.h"

#include <algorithm>

#include "engine/entities/EntitiesError.h"

namespace engine {

// The pools, the single-index groups and the group lists each have one place per component type,
// so a component index can be used in them directly.
ContextBase::ContextBase(ContextInfo info, int startCreationIndex)
    : _info(info),
      _printable(info.name),
      _startCreationIndex(startCreationIndex),
      _creationIndex(startCreationIndex),
      _pools(info.componentTypes.size()),
      _singleIndexGroups(info.componentTypes.size(), nullptr),
      _groupsForIndex(info.componentTypes.size()) {
    // Names and types are parallel lists under the same index, so lists of different length stop
    // the construction.
    if (info.componentNames.size() != info.componentTypes.size())
        throw EntitiesError("Context " + _printable + " has " + std::to_string(info.componentNames.size()) +
                            " component names for " + std::to_string(info.componentTypes.size()) + " types.");
}

ContextBase::~ContextBase() {
    // Indices release their retains while the entities still exist; then instances are freed
    // without announcements, since no group is told anything any more.
    _indices.clear();
    // This list holds destroyed entities as well as living ones. Shared components are passed over
    // because their one instance is static and was never allocated for an entity.
    for (const auto& entity : _allEntities)
        for (int index = 0; index < totalComponents(); ++index)
            if (void* component = entity->_components[index];
                component && !_info.componentTypes[index].shared())
                _info.componentTypes[index].free(component);
    // Here free is called without a test, so a shared instance, which has no free function, must
    // never get into a pool.
    for (int index = 0; index < totalComponents(); ++index)
        for (void* component : _pools[index]) _info.componentTypes[index].free(component);
}

Entity& ContextBase::CreateAnyEntity() {
    Entity* entity;
    if (!_reusable.empty()) {
        // A reused entity keeps the context, pools and slot given to it when it was first made.
        entity = _reusable.back();
        _reusable.pop_back();
    } else {
        _allEntities.push_back(MakeEntity());
        entity = _allEntities.back().get();
        entity->_context = this;
        entity->_pools = &_pools;
        entity->_components.assign(_info.componentTypes.size(), nullptr);
        // The slot is the entity's place in _allEntities, which makes slots small and dense enough
        // to index a table, as Collector does.
        entity->_slot = static_cast<int>(_allEntities.size()) - 1;
    }
    // A reused entity gets a new index too, which tells it from its earlier life and lets it go at
    // the end of _entities.
    entity->_creationIndex = _creationIndex++;
    entity->_enabled = true;
    entity->Retain(this);
    _entities.push_back(entity);  // creation indices only grow, so the list stays sorted
    // Handlers run last, when the entity is enabled, retained and listed, though it has no
    // components yet.
    for (std::size_t i = 0; i < _entityCreated.size(); ++i) _entityCreated[i](*this, *entity);
    return *entity;
}

namespace {

bool EarlierCreated(const Entity* entity, int creationIndex) {
    return entity->creationIndex() < creationIndex;
}

}  // namespace

// Components go first, while the entity is still enabled and listed. The flag must be cleared
// before the release, because EntityReleased ignores an enabled entity and it would not be reused.
void ContextBase::Destroy(Entity& entity) {
    for (int index = 0; index < totalComponents(); ++index)
        if (entity._components[index] != nullptr) entity.RemoveComponent(index);
    entity._enabled = false;
    auto at = std::lower_bound(_entities.begin(), _entities.end(), entity.creationIndex(), EarlierCreated);
    if (at != _entities.end() && *at == &entity) _entities.erase(at);
    // Counted before the release because EntityReleased takes one off again. While another owner
    // retains the entity, it stays in the count.
    ++_retainedCount;
    entity.Release(this);
}

void ContextBase::EntityReleased(Entity& entity) {
    if (entity._enabled) return;  // only a destroyed entity with no owner left is reused
    --_retainedCount;
    _reusable.push_back(&entity);
}

// Works from the back, where erasing shifts nothing, and looks at the list afresh each time. The
// loop relies on Destroy taking the entity out of _entities.
void ContextBase::DestroyAllEntities() {
    while (!_entities.empty()) _entities.back()->Destroy();
}

void ContextBase::Reset() {
    DestroyAllEntities();
    // The index may go back only because the list is now empty; with entities left, new ones would
    // break its sort order. Groups and entity indices are kept.
    _creationIndex = _startCreationIndex;
}

void ContextBase::ComponentAdded(Entity& entity, int index, const void* component) {
    std::vector<GroupBase*>& groups = _groupsForIndex[index];
    // The size is read again on each pass, so a group appended to this list during the calls is
    // visited as well.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->HandleEntity(entity, index, component);
}

void ContextBase::ComponentRemoved(Entity& entity, int index, const void* component) {
    std::vector<GroupBase*>& groups = _groupsForIndex[index];
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->HandleEntity(entity, index, component);
}

GroupBase& ContextBase::GetAnyGroup(const Matcher& matcher) {
    const bool single = matcher.allOf().size() == 1 && matcher.anyOf().empty() && matcher.noneOf().empty();
    if (single) {
        const int index = matcher.allOf().front();
        // Checked before the table is read, as a bad index would reach outside it. A matcher with
        // one all-of index is found directly, while others are compared with each group in turn.
        if (index < 0 || index >= totalComponents())
            throw EntitiesError("Context " + _printable + " has no component index " + std::to_string(index) +
                                ".");
        if (GroupBase* group = _singleIndexGroups[index]) return *group;
    } else {
        for (const auto& group : _groups)
            if (group->matcher() == matcher) return *group;
    }
    if (matcher.allOf().empty() && matcher.anyOf().empty())
        throw EntitiesError("Could not make a group of " + _printable + " for " + matcher.ToString() +
                            ": a matcher needs an all-of or an any-of index.");
    // All indices are checked before the group is made, so a failure leaves nothing half
    // registered.
    for (int index : matcher.indices())
        if (index < 0 || index >= totalComponents())
            throw EntitiesError("Context " + _printable + " has no component index " + std::to_string(index) +
                                ".");

    _groups.push_back(MakeGroup(matcher));
    GroupBase& group = *_groups.back();
    // Entities that already match are put in silently, since they are not new arrivals. This comes
    // before the group is registered for component changes below.
    for (Entity* entity : _entities) group.HandleEntitySilently(*entity);
    for (int index : matcher.indices()) _groupsForIndex[index].push_back(&group);
    // Later requests for this index then return from the table without a search.
    if (single) _singleIndexGroups[matcher.allOf().front()] = &group;
    return group;
}

std::unique_ptr<Collector> ContextBase::CreateCollector(const Matcher& matcher, GroupEvent event) {
    return std::make_unique<Collector>(std::vector<CollectorTrigger>{{&GetAnyGroup(matcher), event}});
}

std::unique_ptr<Collector> ContextBase::CreateCollector(std::initializer_list<Trigger> triggers) {
    std::vector<CollectorTrigger> watched;
    // Equal matchers give the same group, so two triggers may share one and differ only in their
    // event.
    for (const Trigger& trigger : triggers) watched.push_back({&GetAnyGroup(trigger.matcher), trigger.event});
    return std::make_unique<Collector>(std::move(watched));
}

// Names must be unique because FindEntityIndex returns the first match. The context takes
// ownership, and if this throws, the index passed in is destroyed.
void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    for (const auto& existing : _indices)
        if (existing->name() == index->name())
            throw EntitiesError("Context " + _printable + " already has an entity index named \"" +
                                index->name() + "\".");
    _indices.push_back(std::move(index));
}

IEntityIndex& ContextBase::FindEntityIndex(std::string_view name) const {
    for (const auto& index : _indices)
        if (index->name() == name) return *index;
    throw EntitiesError("Context " + _printable + " has no entity index named \"" + std::string(name) +
                        "\".");
}

void ContextBase::FailIndexType(std::string_view name) const {
    throw EntitiesError("The entity index \"" + std::string(name) + "\" of " + _printable +
                        " is not of the kind asked for.");
}

namespace {

bool EarlierObject(const std::pair<const void*, Entity*>& link, const void* object) {
    // std::less orders unrelated pointers consistently, which a plain < does not promise.
    return std::less<const void*>()(link.first, object);
}

}  // namespace

Entity* ContextBase::FindLinkedAnyEntity(const void* object) const {
    auto at = std::lower_bound(_links.begin(), _links.end(), object, EarlierObject);
    // lower_bound gives the first link not before the object, which may belong to another object,
    // so the address is compared as well.
    return at != _links.end() && at->first == object ? at->second : nullptr;
}

// An object has at most one entity, but an entity may have several objects. Inserting at the found
// place keeps the list sorted, and no retain is taken on the entity.
void ContextBase::Link(const void* object, Entity& entity) {
    auto at = std::lower_bound(_links.begin(), _links.end(), object, EarlierObject);
    if (at != _links.end() && at->first == object)
        throw EntitiesError("Could not link " + entity.ToString() + ": the object is linked to " +
                            at->second->ToString() + " already.");
    _links.insert(at, {object, &entity});
}

// An object that is not linked is ignored. Links go by address alone, so unlink an object before
// its address can be used for another.
void ContextBase::Unlink(const void* object) {
    auto at = std::lower_bound(_links.begin(), _links.end(), object, EarlierObject);
    if (at != _links.end() && at->first == object) _links.erase(at);
}

}  // namespace engine
