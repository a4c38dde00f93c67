/*
 * Observes groups and gathers the entities their events report. The callbacks test the group
 * against the triggers and hand wanted entities to Collect, which stamps, lists and retains each
 * one once per round. Activate and Deactivate are guarded by _active, so repeated calls do not
 * register or unregister twice.
 */
#include "engine/entities/Collector.h"

#include <algorithm>

namespace engine {

Collector::Collector(std::vector<CollectorTrigger> triggers) : _triggers(std::move(triggers)) {
    Activate();
}

// Unregisters from the groups and releases what is still collected, so neither is left referring
// to a collector that is gone.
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
    // Released under the same owner, this, that Collect gave to Retain.
    for (Entity* entity : _collected) entity->Release(this);
    ForgetCollectedEntities();
}

void Collector::ForgetCollectedEntities() {
    _collected.clear();
    NextRound();
}

void Collector::NextRound() {
    if (++_round != 0) return;
    // After 2^32 rounds the count wraps; old stamps could then equal a new round, so they are
    // wiped once and counting starts over.
    std::fill(_collectedInRound.begin(), _collectedInRound.end(), 0);
    _round = 1;
}

bool Collector::WantsAny(const GroupBase& group) const {
    for (const CollectorTrigger& trigger : _triggers)
        if (trigger.group == &group) return true;
    return false;
}

bool Collector::Wants(const GroupBase& group, bool added) const {
    for (const CollectorTrigger& trigger : _triggers) {
        // The search goes on past a match of the group alone, because the same group may be listed
        // again with another event.
        if (trigger.group != &group) continue;
        if (trigger.event == GroupEvent::AddedOrRemoved) return true;
        // AddedOrRemoved is settled above, so anything but Added counts as a removal here: for a
        // Removed trigger and added false, both sides are false and match.
        if ((trigger.event == GroupEvent::Added) == added) return true;
    }
    return false;
}

void Collector::Collect(Entity& entity) {
    const auto slot = static_cast<std::size_t>(entity.slot());
    // Grows on demand, with new stamps at 0: slot 5 on an empty table makes it 6 long.
    if (slot >= _collectedInRound.size()) _collectedInRound.resize(slot + 1, 0);
    if (_collectedInRound[slot] == _round) return;
    _collectedInRound[slot] = _round;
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
