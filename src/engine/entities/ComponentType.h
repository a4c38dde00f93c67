#pragma once
/// How a context makes and frees the instances of one component index. Components are plain
/// structs with no base; the context holds them untyped and frees them through this handle.

#include <string_view>

namespace engine {

struct ComponentType {
    std::string_view name;  // the component's short name, for failure texts and matchers
    void* (*make)();        // a new, value-initialised instance
    void (*free)(void*);    // none for a shared instance (a flag): never pooled, never freed

    bool shared() const { return free == nullptr; }

    /// An instance type: each add takes its own instance, recycled through the pool.
    template <class T>
    static constexpr ComponentType Of(std::string_view name) {
        return {name, [] { return static_cast<void*>(new T()); },
                [](void* component) { delete static_cast<T*>(component); }};
    }

    /// A field-less type whose one instance is held by every entity that has it.
    template <class T>
    static constexpr ComponentType Shared(std::string_view name) {
        return {name, [] { return static_cast<void*>(&Instance<T>()); }, nullptr};
    }

    /// The process-wide instance of a shared type, made on first use.
    template <class T>
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace engine
