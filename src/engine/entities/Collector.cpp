#include "engine/entities/Collector.h"

namespace engine {

Collector::Collector(std::vector<CollectorTrigger> triggers) : _triggers(std::move(triggers)) {
    Activate();
}

Collector::~Collector() {
    Deactivate();
}

void Collector::Activate() {
    if (_active) return;
    for (const CollectorTrigger& trigger : _triggers) trigger.group->AddObserver(*this);
    _active = true;
}

void Collector::Deactivate() {
    if (!_active) return;
    for (const CollectorTrigger& trigger : _triggers) trigger.group->RemoveObserver(*this);
    _active = false;
    ClearCollectedEntities();
}

void Collector::ClearCollectedEntities() {
    for (Entity* entity : _collected) {
        _isCollected[entity->slot()] = false;
        entity->Release(this);
    }
    _collected.clear();
}

void Collector::ForgetCollectedEntities() {
    for (Entity* entity : _collected) _isCollected[entity->slot()] = false;
    _collected.clear();
}

bool Collector::WantsAny(const GroupBase& group) const {
    for (const CollectorTrigger& trigger : _triggers)
        if (trigger.group == &group) return true;
    return false;
}

bool Collector::Wants(const GroupBase& group, bool added) const {
    for (const CollectorTrigger& trigger : _triggers) {
        if (trigger.group != &group) continue;
        if (trigger.event == GroupEvent::AddedOrRemoved) return true;
        if ((trigger.event == GroupEvent::Added) == added) return true;
    }
    return false;
}

void Collector::Collect(Entity& entity) {
    const auto slot = static_cast<std::size_t>(entity.slot());
    if (slot >= _isCollected.size()) _isCollected.resize(slot + 1, false);
    if (_isCollected[slot]) return;
    _isCollected[slot] = true;
    _collected.push_back(&entity);
    entity.Retain(this);
}

void Collector::OnEntityAdded(GroupBase& group, Entity& entity, int, const void*) {
    if (Wants(group, true)) Collect(entity);
}

void Collector::OnEntityRemoved(GroupBase& group, Entity& entity, int, const void*) {
    if (Wants(group, false)) Collect(entity);
}

// A replace is a removal and an addition: any trigger on the group wants it.
void Collector::OnEntityReplaced(GroupBase& group, Entity& entity, int, const void*, const void*) {
    if (WantsAny(group)) Collect(entity);
}

std::string Collector::ToString() const {
    std::string text = "Collector(";
    for (std::size_t i = 0; i < _triggers.size(); ++i) {
        if (i > 0) text += ", ";
        text += _triggers[i].group->ToString();
    }
    return text + ")";
}

}  // namespace engine
