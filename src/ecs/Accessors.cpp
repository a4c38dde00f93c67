/*
 * Shared helpers behind the component accessors: they switch flag components on and off, build
 * single-component matchers, and raise the errors for a missing or duplicate component with the
 * context's name in the text.
 */
#include "ecs/Accessors.h"

#include "engine/entities/EntitiesError.h"

namespace ecs {

void SetFlag(engine::Entity& entity, int index, bool value) {
    // Setting the value it already has is a no-op, so a component is not added twice or removed
    // when absent.
    if (entity.HasComponent(index) == value) return;
    if (!value) {
        entity.RemoveComponent(index);
        return;
    }
    std::vector<void*>& pool = entity.componentPool(index);
    void* instance = nullptr;
    if (pool.empty()) {
        instance = entity.context().componentTypes()[index].make();  // the flag's shared instance
    } else {
        // An instance from the pool is reused and taken off the list.
        instance = pool.back();
        pool.pop_back();
    }
    entity.AddComponent(index, instance);
}

// Does not return: it always throws, as does FailSet below.
void FailNoListenerList(const engine::Entity& entity, int index) {
    throw engine::EntitiesError("Could not remove a listener from " + entity.ToString() + " in " +
                                std::string(entity.context().name()) + ": it has no " +
                                std::string(entity.context().componentTypes()[index].name) + "!");
}

// With name Level and getter level, the advice mentions levelEntity and context.ReplaceLevel().
void FailSet(const engine::ContextBase& context, std::string_view name, std::string_view getter) {
    const std::string component(name);
    throw engine::EntitiesError("Could not set " + component + "!\n" + std::string(context.name()) +
                                    " already has an entity with " + component + "Component!",
                                "You should check if the context already has a " + std::string(getter) +
                                    "Entity before setting it or use context.Replace" + component + "().");
}

// Turns a possibly null holder into a reference that callers can use unchecked; the index serves
// the error text alone.
engine::Entity& RequireUnique(const engine::ContextBase& context, engine::Entity* holder, int index) {
    if (holder == nullptr)
        throw engine::EntitiesError(std::string(context.name()) + " has no entity with " +
                                    std::string(context.componentTypes()[index].name) + "Component!");
    return *holder;
}

engine::Matcher NamedMatcher(int index, std::span<const std::string_view> names) {
    engine::Matcher matcher = engine::Matcher::AllOf({index});
    matcher.SetComponentNames(names);
    return matcher;
}

}  // namespace ecs
