#pragma once
/// The listener interface of a change event, and the entity interface of a component class that
/// two contexts share. Both take their parameters from the component's fields, so the struct stays
/// the one place that lists them. Include the component structs before expanding these.

#include <tuple>
#include <utility>

#include "ecs/Accessors.h"
#include "ecs/ComponentFields.h"

/// I<EventName>Listener with one callback, On<Name>(entity, the component's fields in order);
/// a flag's callback takes the entity alone.
// EntityClass names a type, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ECS_LISTENER_INTERFACE(EventName, Name, EntityClass)                                             \
    template <class Fields>                                                                              \
    class I##EventName##ListenerOf;                                                                      \
    template <class... Fields>                                                                           \
    class I##EventName##ListenerOf<std::tuple<Fields...>> {                                              \
    public:                                                                                              \
        virtual void On##Name(EntityClass& entity, ::ecs::Param<Fields>... values) = 0;                  \
                                                                                                         \
    protected:                                                                                           \
        ~I##EventName##ListenerOf() = default;                                                           \
    };                                                                                                   \
    class I##EventName##Listener : public I##EventName##ListenerOf<::ecs::FieldTypes<Name##Component>> { \
    protected:                                                                                           \
        ~I##EventName##Listener() = default;                                                             \
    };
// NOLINTEND(bugprone-macro-parentheses)

/// I<Name>Entity, the accessors of a shared component class as virtual operations in the order
/// getter, has-test, add, replace, remove; and <Name>EntityAccessors<E, Index>, which an entity
/// class derives from to implement them at its own index.
#define ECS_SHARED_INTERFACE(Name, name)                                                             \
    template <class Fields>                                                                          \
    class I##Name##EntityOf;                                                                         \
    template <class... Fields>                                                                       \
    class I##Name##EntityOf<std::tuple<Fields...>> {                                                 \
    public:                                                                                          \
        virtual Name##Component* name() const = 0;                                                   \
        virtual bool has##Name() const = 0;                                                          \
        virtual void Add##Name(Fields... newValues) = 0;                                             \
        virtual void Replace##Name(Fields... newValues) = 0;                                         \
        virtual void Remove##Name() = 0;                                                             \
                                                                                                     \
    protected:                                                                                       \
        ~I##Name##EntityOf() = default;                                                              \
    };                                                                                               \
    using I##Name##Entity = I##Name##EntityOf<::ecs::FieldTypes<Name##Component>>;                   \
    template <class E, int Index, class Fields = ::ecs::FieldTypes<Name##Component>>                 \
    class Name##EntityAccessors;                                                                     \
    template <class E, int Index, class... Fields>                                                   \
    class Name##EntityAccessors<E, Index, std::tuple<Fields...>> : public I##Name##Entity {          \
    public:                                                                                          \
        Name##Component* name() const final {                                                        \
            return static_cast<const E&>(*this).template Get<Name##Component>(Index);                \
        }                                                                                            \
        bool has##Name() const final { return static_cast<const E&>(*this).HasComponent(Index); }    \
        void Add##Name(Fields... newValues) final {                                                  \
            ::ecs::Add<Name##Component>(static_cast<E&>(*this), Index, std::move(newValues)...);     \
        }                                                                                            \
        void Replace##Name(Fields... newValues) final {                                              \
            ::ecs::Replace<Name##Component>(static_cast<E&>(*this), Index, std::move(newValues)...); \
        }                                                                                            \
        void Remove##Name() final { static_cast<E&>(*this).RemoveComponent(Index); }                 \
                                                                                                     \
    protected:                                                                                       \
        ~Name##EntityAccessors() = default;                                                          \
    };
