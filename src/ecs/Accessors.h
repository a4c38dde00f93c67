#pragma once
/// The generated layer's accessor families, written once. Each context's entity, context and
/// matcher classes expand their catalogue through the macros below; the macros only name things,
/// and every body is one of the templates here, so what an accessor does is read in one place.
///
/// Entity accessors, for a component X with fields (`Health`):
///   health()                     the held instance, or none
///   hasHealth()
///   AddHealth(fields...)         one argument per field, in field order; fails when present
///   ReplaceHealth(fields...)     adds when absent; every call counts as a change
///   RemoveHealth()               fails when absent
/// A flag (`Destroyed`): isDestroyed() and isDestroyed(bool), which does nothing when unchanged.
/// A listener list (`HealthListener`): the five above, plus AddHealthListener(listener) and
/// RemoveHealthListener(listener, removeComponentWhenEmpty = true).
/// Context helpers of a unique component: levelEntity(), level(), hasLevel(), SetLevel(fields...),
/// ReplaceLevel(fields...), RemoveLevel(); of a unique flag: timePauseEntity(), isTimePause() and
/// isTimePause(bool).
///
/// Add and replace fill a spare instance of the index from the context's pool (or a new one) and
/// never write into the instance the entity holds. They are templates over the component so that
/// the entity headers need only declare the component structs; the caller includes the struct.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/ComponentFields.h"
#include "ecs/StatPair.h"
#include "engine/entities/Context.h"
#include "engine/entities/Entity.h"

namespace ecs {

/// The listener-list component of an event: the registered listeners, in registration order,
/// repeats allowed. The list does not own them.
template <class Listener>
struct ListenerListComponent {
    std::vector<Listener*> value;
};

namespace detail {

// An implicit conversion, as a typed parameter would make: an int may fill a float field, but
// nothing converts to an enum or from a pointer of another type.
template <class Field, class Argument>
Field Implicitly(Argument&& argument) {
    return std::forward<Argument>(argument);
}

template <class C, std::size_t... I, class... Fields>
void Fill(C& component, std::index_sequence<I...>, Fields&&... fields) {
    component = C{Implicitly<std::tuple_element_t<I, FieldTypes<C>>>(std::forward<Fields>(fields))...};
}

}  // namespace detail

template <class C, class... Fields>
C& FillSpare(engine::Entity& entity, int index, Fields&&... fields) {
    static_assert(sizeof...(Fields) == FieldCount<C>,
                  "pass one argument per field of the component, in field order");
    C& component = entity.CreateComponent<C>(index);
    detail::Fill(component, std::index_sequence_for<Fields...>{}, std::forward<Fields>(fields)...);
    return component;
}

template <class C, class... Fields>
void Add(engine::Entity& entity, int index, Fields&&... fields) {
    entity.AddComponent(index, &FillSpare<C>(entity, index, std::forward<Fields>(fields)...));
}

template <class C, class... Fields>
void Replace(engine::Entity& entity, int index, Fields&&... fields) {
    entity.ReplaceComponent(index, &FillSpare<C>(entity, index, std::forward<Fields>(fields)...));
}

void SetFlag(engine::Entity& entity, int index, bool value);

/// The listener list moves on to the new instance: the same list, one listener longer.
template <class Listener>
void AddListener(engine::Entity& entity, int index, Listener& listener) {
    using List = ListenerListComponent<Listener>;
    List& next = entity.CreateComponent<List>(index);
    next.value.clear();
    if (List* current = entity.Get<List>(index)) next.value.swap(current->value);
    next.value.push_back(&listener);
    entity.ReplaceComponent(index, &next);
}

[[noreturn]] void FailNoListenerList(const engine::Entity& entity, int index);

template <class Listener>
void RemoveListener(engine::Entity& entity, int index, Listener& listener, bool removeComponentWhenEmpty) {
    using List = ListenerListComponent<Listener>;
    List* current = entity.Get<List>(index);
    if (current == nullptr) FailNoListenerList(entity, index);
    auto at = std::find(current->value.begin(), current->value.end(), &listener);
    if (at != current->value.end()) current->value.erase(at);
    if (removeComponentWhenEmpty && current->value.empty()) {
        entity.RemoveComponent(index);
        return;
    }
    List& next = entity.CreateComponent<List>(index);
    next.value.clear();
    next.value.swap(current->value);
    entity.ReplaceComponent(index, &next);
}

/// The failure of a second Set of a unique component, in the words every context uses.
[[noreturn]] void FailSet(const engine::ContextBase& context, std::string_view name, std::string_view getter);
/// The holder of a unique component, or the failure of reading one that no entity holds.
engine::Entity& RequireUnique(const engine::ContextBase& context, engine::Entity* holder, int index);

/// A cached matcher of one index, printing with the context's component names.
engine::Matcher NamedMatcher(int index, std::span<const std::string_view> names);

/// The builders every matcher class offers: over indices or over other matchers.
struct MatcherBuilders {
    template <class... Indices>
    requires(std::is_convertible_v<Indices, int>&&...) static engine::Matcher AllOf(Indices... indices) {
        return engine::Matcher::AllOf({static_cast<int>(indices)...});
    }
    template <class... Indices>
    requires(std::is_convertible_v<Indices, int>&&...) static engine::Matcher AnyOf(Indices... indices) {
        return engine::Matcher::AnyOf({static_cast<int>(indices)...});
    }
    template <class... Matchers>
    requires(std::is_same_v<Matchers, engine::Matcher>&&...) static engine::Matcher
        AllOf(const Matchers&... matchers) {
        return engine::Matcher::AllOf({matchers...});
    }
    template <class... Matchers>
    requires(std::is_same_v<Matchers, engine::Matcher>&&...) static engine::Matcher
        AnyOf(const Matchers&... matchers) {
        return engine::Matcher::AnyOf({matchers...});
    }
};

}  // namespace ecs

// ---- Declarations of a catalogue's structs and listener interfaces -------------------------------
#define ECS_DECLARE_STRUCT(Name) struct Name##Component;
#define ECS_DECLARE_DATA(Name) ECS_DECLARE_STRUCT(Name)
#define ECS_DECLARE_UNIQUE(Name) ECS_DECLARE_STRUCT(Name)
#define ECS_DECLARE_FLAG(Name) ECS_DECLARE_STRUCT(Name)
#define ECS_DECLARE_UNIQUE_FLAG(Name) ECS_DECLARE_STRUCT(Name)
#define ECS_DECLARE_SHARED(Name) ECS_DECLARE_STRUCT(Name)
#define ECS_DECLARE_UNIQUE_SHARED(Name) ECS_DECLARE_STRUCT(Name)
// A stat pair is one class template, told apart per stat by a tag (ecs/StatPair.h).
#define ECS_DECLARE_FLOAT_STAT(Name) \
    struct Name##Tag;                \
    using Name##Component = ::ecs::StatPair<float, Name##Tag>;
#define ECS_DECLARE_INT_STAT(Name) \
    struct Name##Tag;              \
    using Name##Component = ::ecs::StatPair<int, Name##Tag>;
#define ECS_DECLARE_C(Name, name, KIND) ECS_DECLARE_##KIND(Name)
#define ECS_DECLARE_E(Name, name, KIND) \
    ECS_DECLARE_C(Name, name, KIND)     \
    class I##Name##Listener;            \
    using Name##ListenerComponent = ::ecs::ListenerListComponent<I##Name##Listener>;
#define ECS_DECLARE_EP(Name, name, KIND, Prefix, prefix) \
    ECS_DECLARE_C(Name, name, KIND)                      \
    class I##Prefix##Name##Listener;                     \
    using Prefix##Name##ListenerComponent = ::ecs::ListenerListComponent<I##Prefix##Name##Listener>;

// ---- Entity accessors ------------------------------------------------------------------------------
// Inside an entity class; `Lookup` names the context's lookup.
#define ECS_ENTITY_DATA(Name, name)                                              \
    Name##Component* name() const {                                              \
        return Get<Name##Component>(Lookup::Name);                               \
    }                                                                            \
    bool has##Name() const {                                                     \
        return HasComponent(Lookup::Name);                                       \
    }                                                                            \
    template <class C = Name##Component, class... Fields>                        \
    void Add##Name(Fields&&... fields) {                                         \
        ::ecs::Add<C>(*this, Lookup::Name, std::forward<Fields>(fields)...);     \
    }                                                                            \
    template <class C = Name##Component, class... Fields>                        \
    void Replace##Name(Fields&&... fields) {                                     \
        ::ecs::Replace<C>(*this, Lookup::Name, std::forward<Fields>(fields)...); \
    }                                                                            \
    void Remove##Name() {                                                        \
        RemoveComponent(Lookup::Name);                                           \
    }
#define ECS_ENTITY_UNIQUE(Name, name) ECS_ENTITY_DATA(Name, name)
#define ECS_ENTITY_FLOAT_STAT(Name, name) ECS_ENTITY_DATA(Name, name)
#define ECS_ENTITY_INT_STAT(Name, name) ECS_ENTITY_DATA(Name, name)
#define ECS_ENTITY_FLAG(Name, name)                 \
    bool is##Name() const {                         \
        return HasComponent(Lookup::Name);          \
    }                                               \
    void is##Name(bool value) {                     \
        ::ecs::SetFlag(*this, Lookup::Name, value); \
    }
#define ECS_ENTITY_UNIQUE_FLAG(Name, name) ECS_ENTITY_FLAG(Name, name)
#define ECS_ENTITY_SHARED(Name, name)  // from the entity interface
#define ECS_ENTITY_UNIQUE_SHARED(Name, name)

// Templates only so that nothing is instantiated until used: the listener type defaults to the
// event's interface and is never deduced.
#define ECS_ENTITY_LISTENERS(EventName, eventName)                                                           \
    EventName##ListenerComponent* eventName##Listener() const {                                              \
        return Get<EventName##ListenerComponent>(Lookup::EventName##Listener);                               \
    }                                                                                                        \
    bool has##EventName##Listener() const {                                                                  \
        return HasComponent(Lookup::EventName##Listener);                                                    \
    }                                                                                                        \
    template <class L = I##EventName##Listener>                                                              \
    void Add##EventName##Listener(std::vector<std::type_identity_t<L>*> newValue) {                          \
        ::ecs::Add<::ecs::ListenerListComponent<L>>(*this, Lookup::EventName##Listener,                      \
                                                    std::move(newValue));                                    \
    }                                                                                                        \
    template <class L = I##EventName##Listener>                                                              \
    void Replace##EventName##Listener(std::vector<std::type_identity_t<L>*> newValue) {                      \
        ::ecs::Replace<::ecs::ListenerListComponent<L>>(*this, Lookup::EventName##Listener,                  \
                                                        std::move(newValue));                                \
    }                                                                                                        \
    void Remove##EventName##Listener() {                                                                     \
        RemoveComponent(Lookup::EventName##Listener);                                                        \
    }                                                                                                        \
    template <class L = I##EventName##Listener>                                                              \
    void Add##EventName##Listener(std::type_identity_t<L>& value) {                                          \
        ::ecs::AddListener<L>(*this, Lookup::EventName##Listener, value);                                    \
    }                                                                                                        \
    template <class L = I##EventName##Listener>                                                              \
    void Remove##EventName##Listener(std::type_identity_t<L>& value, bool removeComponentWhenEmpty = true) { \
        ::ecs::RemoveListener<L>(*this, Lookup::EventName##Listener, value, removeComponentWhenEmpty);       \
    }

#define ECS_ENTITY_C(Name, name, KIND) ECS_ENTITY_##KIND(Name, name)
#define ECS_ENTITY_E(Name, name, KIND) ECS_ENTITY_C(Name, name, KIND) ECS_ENTITY_LISTENERS(Name, name)
#define ECS_ENTITY_EP(Name, name, KIND, Prefix, prefix) \
    ECS_ENTITY_C(Name, name, KIND) ECS_ENTITY_LISTENERS(Prefix##Name, prefix##Name)
#define ECS_ENTITY_ACCESSORS(CATALOGUE) CATALOGUE(ECS_ENTITY_C, ECS_ENTITY_E, ECS_ENTITY_EP)

// ---- Context helpers of unique components ----------------------------------------------------------
// Inside a context class; `EntityType`, `Lookup` and `Matchers` name the context's classes.
#define ECS_CONTEXT_DATA(Name, name)
#define ECS_CONTEXT_FLAG(Name, name)
#define ECS_CONTEXT_SHARED(Name, name)
#define ECS_CONTEXT_FLOAT_STAT(Name, name)
#define ECS_CONTEXT_INT_STAT(Name, name)
#define ECS_CONTEXT_UNIQUE(Name, name)                                                                     \
    EntityType* name##Entity() {                                                                           \
        return GetGroup(Matchers::Name()).GetSingleEntity();                                               \
    }                                                                                                      \
    Name##Component* name() {                                                                              \
        return static_cast<EntityType&>(::ecs::RequireUnique(*this, name##Entity(), Lookup::Name)).name(); \
    }                                                                                                      \
    bool has##Name() {                                                                                     \
        return name##Entity() != nullptr;                                                                  \
    }                                                                                                      \
    template <class C = Name##Component, class... Fields>                                                  \
    EntityType& Set##Name(Fields&&... fields) {                                                            \
        if (has##Name()) ::ecs::FailSet(*this, #Name, #name);                                              \
        EntityType& entity = CreateEntity();                                                               \
        ::ecs::Add<C>(entity, Lookup::Name, std::forward<Fields>(fields)...);                              \
        return entity;                                                                                     \
    }                                                                                                      \
    template <class C = Name##Component, class... Fields>                                                  \
    void Replace##Name(Fields&&... fields) {                                                               \
        if (EntityType* entity = name##Entity())                                                           \
            ::ecs::Replace<C>(*entity, Lookup::Name, std::forward<Fields>(fields)...);                     \
        else                                                                                               \
            Set##Name<C>(std::forward<Fields>(fields)...);                                                 \
    }                                                                                                      \
    void Remove##Name() {                                                                                  \
        ::ecs::RequireUnique(*this, name##Entity(), Lookup::Name).Destroy();                               \
    }
#define ECS_CONTEXT_UNIQUE_SHARED(Name, name) ECS_CONTEXT_UNIQUE(Name, name)
#define ECS_CONTEXT_UNIQUE_FLAG(Name, name)                  \
    EntityType* name##Entity() {                             \
        return GetGroup(Matchers::Name()).GetSingleEntity(); \
    }                                                        \
    bool is##Name() {                                        \
        return name##Entity() != nullptr;                    \
    }                                                        \
    void is##Name(bool value) {                              \
        EntityType* holder = name##Entity();                 \
        if (value == (holder != nullptr)) return;            \
        if (value)                                           \
            CreateEntity().is##Name(true);                   \
        else                                                 \
            holder->Destroy();                               \
    }

#define ECS_CONTEXT_C(Name, name, KIND) ECS_CONTEXT_##KIND(Name, name)
#define ECS_CONTEXT_EP(Name, name, KIND, Prefix, prefix) ECS_CONTEXT_C(Name, name, KIND)
#define ECS_CONTEXT_HELPERS(CATALOGUE) CATALOGUE(ECS_CONTEXT_C, ECS_CONTEXT_C, ECS_CONTEXT_EP)

// ---- Matchers -----------------------------------------------------------------------------------------
#define ECS_MATCHER_OF(Name)                                                                                \
    static const ::engine::Matcher& Name() {                                                                \
        static const ::engine::Matcher matcher = ::ecs::NamedMatcher(Lookup::Name, Lookup::componentNames); \
        return matcher;                                                                                     \
    }
#define ECS_MATCHER_C(Name, name, KIND) ECS_MATCHER_OF(Name)
#define ECS_MATCHER_E(Name, name, KIND) ECS_MATCHER_OF(Name) ECS_MATCHER_OF(Name##Listener)
#define ECS_MATCHER_EP(Name, name, KIND, Prefix, prefix) \
    ECS_MATCHER_OF(Name) ECS_MATCHER_OF(Prefix##Name##Listener)
#define ECS_MATCHERS(CATALOGUE) CATALOGUE(ECS_MATCHER_C, ECS_MATCHER_E, ECS_MATCHER_EP)

// ---- A whole context ------------------------------------------------------------------------------------
/// An entity class's base for a component class shared with another context.
#define ECS_SHARED_BASE(Ctx, Name) \
public                             \
    Name##EntityAccessors<Ctx##Entity, Ctx##ComponentsLookup::Name>

/// The declarations of a catalogue's structs, then <Context>ComponentsLookup, <Context>Entity
/// (deriving from the given shared bases), <Context>Matcher and <Context>Context.
#define ECS_DEFINE_CONTEXT(Ctx, CATALOGUE, ...)                                    \
    CATALOGUE(ECS_DECLARE_C, ECS_DECLARE_E, ECS_DECLARE_EP)                        \
    struct Ctx##ComponentsLookup {                                                 \
        ECS_LOOKUP(CATALOGUE)                                                      \
    };                                                                             \
    class Ctx##Entity final : public ::engine::Entity __VA_OPT__(, ) __VA_ARGS__ { \
    public:                                                                        \
        using Lookup = Ctx##ComponentsLookup;                                      \
        ECS_ENTITY_ACCESSORS(CATALOGUE)                                            \
    };                                                                             \
    struct Ctx##Matcher : ::ecs::MatcherBuilders {                                 \
        using Lookup = Ctx##ComponentsLookup;                                      \
        ECS_MATCHERS(CATALOGUE)                                                    \
    };                                                                             \
    class Ctx##Context final : public ::engine::Context<Ctx##Entity> {             \
    public:                                                                        \
        using EntityType = Ctx##Entity;                                            \
        using Lookup = Ctx##ComponentsLookup;                                      \
        using Matchers = Ctx##Matcher;                                             \
        Ctx##Context();                                                            \
        ECS_CONTEXT_HELPERS(CATALOGUE)                                             \
    };
