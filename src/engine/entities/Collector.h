#pragma once
/// Gathers the entities that entered (or left) some groups since it was last cleared, each
/// entity once, in the order first seen. A replace of a watched component counts as an addition,
/// so a collector of additions sees every replace. Collected entities are retained, so a destroyed
/// one is not reused while it waits here. Active from construction; it must not outlive its
/// groups' context.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/entities/Group.h"

namespace engine {

struct CollectorTrigger {
    GroupBase* group;
    GroupEvent event;
};

class Collector final : private IGroupObserver {
public:
    explicit Collector(std::vector<CollectorTrigger> triggers);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    std::span<Entity* const> collectedEntities() const { return _collected; }
    int count() const { return static_cast<int>(_collected.size()); }

    void Activate();
    /// Stops watching and drops what was collected.
    void Deactivate();
    /// Releases and forgets the collected entities.
    void ClearCollectedEntities();
    /// Forgets the collected entities, each of which the caller has released or taken over
    /// (Entity::HandOver from this collector).
    void ForgetCollectedEntities();

    std::string ToString() const;

private:
    void OnEntityAdded(GroupBase& group, Entity& entity, int index, const void* component) override;
    void OnEntityRemoved(GroupBase& group, Entity& entity, int index, const void* component) override;
    void OnEntityReplaced(GroupBase& group, Entity& entity, int index, const void* previous,
                          const void* next) override;
    void Collect(Entity& entity);
    bool Wants(const GroupBase& group, bool added) const;
    bool WantsAny(const GroupBase& group) const;
    // Starts a new round of collection: every entity counts as not collected again.
    void NextRound();

    std::vector<CollectorTrigger> _triggers;
    std::vector<Entity*> _collected;
    // By entity slot, the round in which the entity was last collected: an entity is collected
    // when its stamp equals _round. Emptying the collector is then one increment rather than a
    // walk that unmarks every entity, which a system pays each frame.
    std::vector<std::uint32_t> _collectedInRound;
    std::uint32_t _round = 1;  // stamps start at 0, which no round is
    bool _active = false;
};

}  // namespace engine
