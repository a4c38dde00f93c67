/*
 * Sorts event entries by component name, then makes each system and adds it to the group. The
 * macros hand a catalogue one handler per line form: C lines expand to nothing, while E and EP
 * lines yield one item each.
 */
#pragma once
/// Builds a context's event group: every event system of its catalogue, in the ordinal order of
/// the short names of the components they watch (a shared class's context prefix does not count).

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/entities/Systems.h"

namespace ecs {

template <class Contexts>
struct EventSystemEntry {
    std::string_view component;
    // A plain function pointer, so the lambdas in the entry macros must stay captureless.
    std::unique_ptr<engine::ISystem> (*make)(Contexts& contexts);
};

template <class Contexts>
void AddEventSystems(engine::Systems& group, Contexts& contexts,
                     std::vector<EventSystemEntry<Contexts>> entries) {
    // A name sorts before its own extensions, "Attack" before "AttackTrigger"; equal names keep
    // the order of the incoming entries.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.component < b.component; });
    for (const auto& entry : entries) group.Add(entry.make(contexts));
}

}  // namespace ecs

#define ECS_EVENT_ENTRY_C(Name, name, KIND)
#define ECS_EVENT_ENTRY_E(Name, name, KIND)                              \
    {#Name, [](Contexts& contexts) -> std::unique_ptr<engine::ISystem> { \
         return std::make_unique<Name##EventSystem>(contexts);           \
     }},
// With Name Gold and Prefix Profile the sort key is "Gold", but the system made is
// ProfileGoldEventSystem.
#define ECS_EVENT_ENTRY_EP(Name, name, KIND, Prefix, prefix)             \
    {#Name, [](Contexts& contexts) -> std::unique_ptr<engine::ISystem> { \
         return std::make_unique<Prefix##Name##EventSystem>(contexts);   \
     }},
#define ECS_EVENT_ENTRIES(CATALOGUE) CATALOGUE(ECS_EVENT_ENTRY_C, ECS_EVENT_ENTRY_E, ECS_EVENT_ENTRY_EP)

#define ECS_LISTENER_C(Name, name, KIND)
// EntityClass is no parameter here: it is resolved where the catalogue is expanded and must be
// defined there.
#define ECS_LISTENER_E(Name, name, KIND) ECS_LISTENER_INTERFACE(Name, Name, EntityClass)
#define ECS_LISTENER_EP(Name, name, KIND, Prefix, prefix) \
    ECS_LISTENER_INTERFACE(Prefix##Name, Name, EntityClass)
#define ECS_LISTENERS(CATALOGUE) CATALOGUE(ECS_LISTENER_C, ECS_LISTENER_E, ECS_LISTENER_EP)

#define ECS_EVENT_SYSTEMS(CATALOGUE) CATALOGUE(ECS_EVENT_SYSTEM_C, ECS_EVENT_SYSTEM_E, ECS_EVENT_SYSTEM_EP)
