#pragma once
/// The one event system of every change event: a reactive system over the entities on which the
/// component was added or replaced since its last pass. For each entity that still has the
/// component and its listener list at its turn (an earlier listener may have stripped or destroyed
/// it), it fetches the component once, copies the listener list into a buffer it reuses (a lone
/// listener is simply read before its call), and calls each listener with the entity and the
/// component's fields, read afresh for each call. So a listener registered during a turn is first
/// called at the next change, one unregistered during a turn is still called in it, and a replace
/// by a listener is delivered at the next pass.

#include <memory>
#include <span>
#include <vector>

#include "ecs/Accessors.h"
#include "ecs/ComponentFields.h"
#include "engine/entities/Context.h"
#include "engine/entities/ReactiveSystem.h"

namespace ecs {

template <class E, class C, class Listener, auto OnChange, int Index, int ListenerIndex>
class EventSystem final : public engine::ReactiveSystem<E> {
public:
    template <class Contexts>
    explicit EventSystem(Contexts& contexts) : EventSystem(contexts.template contextOf<E>()) {}
    explicit EventSystem(engine::Context<E>& context) : engine::ReactiveSystem<E>(GetTrigger(context)) {}

    using engine::ReactiveSystem<E>::Execute;

protected:
    bool Filter(E& entity) override {
        return entity.HasComponent(Index) && entity.HasComponent(ListenerIndex);
    }

    void Execute(std::span<E* const> entities) override {
        for (E* entity : entities) {
            if (!Filter(*entity)) continue;
            C& component = *entity->template Get<C>(Index);
            const std::vector<Listener*>& listeners = Listeners(*entity);
            // The common case of one listener needs no copy: it is read before its call, so
            // nothing the call does to the list can change who is called in this turn.
            if (listeners.size() == 1) {
                Deliver(*entity, component, *listeners.front());
                continue;
            }
            _listenerBuffer.assign(listeners.begin(), listeners.end());
            for (Listener* listener : _listenerBuffer) Deliver(*entity, component, *listener);
        }
    }

private:
    static void Deliver(E& entity, [[maybe_unused]] C& component, Listener& listener) {
        if constexpr (FieldCount<C> == 0)
            (listener.*OnChange)(entity);
        else
            ApplyFields(component, [&](auto&... fields) { (listener.*OnChange)(entity, fields...); });
    }

    static std::unique_ptr<engine::Collector> GetTrigger(engine::Context<E>& context) {
        return context.CreateCollector(engine::Matcher::AllOf({Index}), engine::GroupEvent::Added);
    }

    static std::vector<Listener*>& Listeners(E& entity) {
        return entity.template Get<ListenerListComponent<Listener>>(ListenerIndex)->value;
    }

    std::vector<Listener*> _listenerBuffer;
};

}  // namespace ecs

/// `using HealthEventSystem = ...;` for each event of a catalogue; `Lookup` and `EntityClass` are
/// defined around the expansion.
#define ECS_EVENT_SYSTEM_C(Name, name, KIND)
#define ECS_EVENT_SYSTEM_E(Name, name, KIND)                                                              \
    using Name##EventSystem =                                                                             \
        ::ecs::EventSystem<EntityClass, Name##Component, I##Name##Listener, &I##Name##Listener::On##Name, \
                           Lookup::Name, Lookup::Name##Listener>;
#define ECS_EVENT_SYSTEM_EP(Name, name, KIND, Prefix, prefix)                       \
    using Prefix##Name##EventSystem =                                               \
        ::ecs::EventSystem<EntityClass, Name##Component, I##Prefix##Name##Listener, \
                           &I##Prefix##Name##Listener::On##Name, Lookup::Name,      \
                           Lookup::Prefix##Name##Listener>;
