#pragma once
/// A system that acts on the entities its trigger collected since its last run. Each run it
/// keeps the collected entities that pass Filter, each once, retains them, empties its collector,
/// calls Execute with them when there are any, and releases them afterwards, also when Execute
/// throws.
///
/// The trigger is a collector that the derived class makes in its constructor, by its own
/// GetTrigger, and hands to this one: a base cannot ask a derived class anything while it is
/// being built, and the collector must watch from construction on.

#include <memory>
#include <span>
#include <vector>

#include "engine/entities/Collector.h"
#include "engine/entities/Systems.h"

namespace engine {

template <class E>
class ReactiveSystem : public IExecuteSystem {
public:
    explicit ReactiveSystem(std::unique_ptr<Collector> trigger) : _collector(std::move(trigger)) {}
    ~ReactiveSystem() override { Release(); }

    void Execute() final {
        if (_collector->count() == 0) return;
        // The collector's retain of each kept entity passes to this system; the others are let go.
        for (Entity* collected : _collector->collectedEntities()) {
            E& entity = static_cast<E&>(*collected);
            if (Filter(entity)) {
                entity.HandOver(_collector.get(), this);
                _buffer.push_back(&entity);
            } else {
                entity.Release(_collector.get());
            }
        }
        _collector->ForgetCollectedEntities();
        if (_buffer.empty()) return;
        struct ReleaseAfter {
            ReactiveSystem& system;
            ~ReleaseAfter() { system.Release(); }
        } releaseAfter{*this};
        Execute(std::span<E* const>(_buffer));
    }

    /// Stops collecting (and drops what was collected) / starts again.
    void Deactivate() { _collector->Deactivate(); }
    void Activate() { _collector->Activate(); }
    /// Drops what was collected.
    void Clear() { _collector->ClearCollectedEntities(); }

protected:
    virtual bool Filter(E& entity) = 0;
    /// The kept entities, retained for the length of the call.
    virtual void Execute(std::span<E* const> entities) = 0;

private:
    void Release() {
        for (E* entity : _buffer) entity->Release(this);
        _buffer.clear();
    }

    std::unique_ptr<Collector> _collector;
    std::vector<E*> _buffer;
};

}  // namespace engine
