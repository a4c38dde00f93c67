#pragma once
/// The table of component types of a lookup, by index, from its catalogue; expanded in the one
/// source file of each context that includes every component struct.

#include <array>

#include "ecs/Accessors.h"
#include "engine/entities/ComponentType.h"

#define ECS_TYPE_DATA(Name) types[L::Name] = ::engine::ComponentType::Of<Name##Component>(#Name);
#define ECS_TYPE_FLAG(Name) types[L::Name] = ::engine::ComponentType::Shared<Name##Component>(#Name);
#define ECS_TYPE_UNIQUE(Name) ECS_TYPE_DATA(Name)
#define ECS_TYPE_SHARED(Name) ECS_TYPE_DATA(Name)
#define ECS_TYPE_UNIQUE_SHARED(Name) ECS_TYPE_DATA(Name)
#define ECS_TYPE_UNIQUE_FLAG(Name) ECS_TYPE_FLAG(Name)
#define ECS_TYPE_FLOAT_STAT(Name) ECS_TYPE_DATA(Name)
#define ECS_TYPE_INT_STAT(Name) ECS_TYPE_DATA(Name)
#define ECS_TYPE_C(Name, name, KIND) ECS_TYPE_##KIND(Name)
#define ECS_TYPE_E(Name, name, KIND) ECS_TYPE_C(Name, name, KIND) ECS_TYPE_DATA(Name##Listener)
#define ECS_TYPE_EP(Name, name, KIND, Prefix, prefix) \
    ECS_TYPE_C(Name, name, KIND) ECS_TYPE_DATA(Prefix##Name##Listener)

#define ECS_COMPONENT_TYPES(LOOKUP, CATALOGUE)                           \
    [] {                                                                 \
        using L = LOOKUP;                                                \
        std::array<::engine::ComponentType, L::TotalComponents> types{}; \
        CATALOGUE(ECS_TYPE_C, ECS_TYPE_E, ECS_TYPE_EP)                   \
        return types;                                                    \
    }()

/// The definitions that go with ECS_DEFINE_CONTEXT: the table of component types, filled at
/// compile time (so no order of static initialisation can find it empty), and the context's
/// constructor (its name, the component names and types, creation indices from 0).
#define ECS_DEFINE_CONTEXT_TYPES(Ctx, CATALOGUE)                                                       \
    constinit const std::array<::engine::ComponentType, Ctx##ComponentsLookup::TotalComponents>        \
        Ctx##ComponentsLookup::componentTypes = ECS_COMPONENT_TYPES(Ctx##ComponentsLookup, CATALOGUE); \
    Ctx##Context::Ctx##Context()                                                                       \
        : ::engine::Context<Ctx##Entity>({#Ctx, Lookup::componentNames, Lookup::componentTypes}) {}
