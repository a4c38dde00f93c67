#pragma once
/// Builds a context's component lookup from its catalogue. A component's index is its place in
/// the ordinal order of the full class names of all the context's components, listener lists
/// included ("CollisionActiveComponent" sorts before "CollisionComponent"), worked out at compile
/// time so that no table of numbers is kept by hand.
///
/// A catalogue is an X-macro taking three macros, one line per component:
///   C(Name, name, KIND)                 a component without a change event
///   E(Name, name, KIND)                 a component with a change event named after it
///   EP(Name, name, KIND, Prefix, prefix) with an event named Prefix + Name (a class shared by two
///                                        contexts: ProfileGold, ProgressGold)
/// Name is the short name (the struct is Name##Component), name the getter's spelling, and KIND one
/// of DATA, UNIQUE, FLAG, UNIQUE_FLAG, SHARED, UNIQUE_SHARED (SHARED: the struct serves two
/// contexts and its accessors come from its entity interface), FLOAT_STAT and INT_STAT (a stat
/// pair of the run, ecs/StatPair.h).

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace ecs {

inline constexpr std::string_view COMPONENT_SUFFIX = "Component";

template <std::size_t N>
constexpr std::array<std::string_view, N> SortedClassNames(const std::array<const char*, N>& unsorted) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) names[i] = unsorted[i];
    std::sort(names.begin(), names.end());
    return names;
}

/// The index of a full class name; -1 (which fails every use at compile time) when absent.
template <std::size_t N>
constexpr int IndexOf(const std::array<std::string_view, N>& sorted, std::string_view className) {
    for (std::size_t i = 0; i < N; ++i)
        if (sorted[i] == className) return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> ShortNames(const std::array<std::string_view, N>& classNames) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = classNames[i].substr(0, classNames[i].size() - COMPONENT_SUFFIX.size());
    return names;
}

template <std::size_t N>
constexpr bool HasRepeats(std::array<std::string_view, N> sorted) {
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

}  // namespace ecs

// The class names of a catalogue, in catalogue order.
#define ECS_CLASS_NAME_C(Name, name, KIND) #Name "Component",
#define ECS_CLASS_NAME_E(Name, name, KIND) #Name "Component", #Name "ListenerComponent",
#define ECS_CLASS_NAME_EP(Name, name, KIND, Prefix, prefix) \
#Name "Component", #Prefix #Name "ListenerComponent",

// One index constant per component and listener list.
#define ECS_INDEX_C(Name, name, KIND) \
    static constexpr int Name = ::ecs::IndexOf(classNames, #Name "Component");
#define ECS_INDEX_E(Name, name, KIND) \
    ECS_INDEX_C(Name, name, KIND)     \
    static constexpr int Name##Listener = ::ecs::IndexOf(classNames, #Name "ListenerComponent");
#define ECS_INDEX_EP(Name, name, KIND, Prefix, prefix) \
    ECS_INDEX_C(Name, name, KIND)                      \
    static constexpr int Prefix##Name##Listener =      \
        ::ecs::IndexOf(classNames, #Prefix #Name "ListenerComponent");

/// The body of a lookup struct: `classNames`, the index constants, `TotalComponents`,
/// `componentNames` and the declaration of `componentTypes` (defined with ECS_COMPONENT_TYPES).
#define ECS_LOOKUP(CATALOGUE)                                                       \
    static constexpr std::array unsortedClassNames = {                              \
        CATALOGUE(ECS_CLASS_NAME_C, ECS_CLASS_NAME_E, ECS_CLASS_NAME_EP)};          \
    static constexpr auto classNames = ::ecs::SortedClassNames(unsortedClassNames); \
    static_assert(!::ecs::HasRepeats(classNames), "a component is listed twice");   \
    CATALOGUE(ECS_INDEX_C, ECS_INDEX_E, ECS_INDEX_EP)                               \
    static constexpr int TotalComponents = static_cast<int>(classNames.size());     \
    static constexpr auto componentNames = ::ecs::ShortNames(classNames);           \
    static const std::array<::engine::ComponentType, classNames.size()> componentTypes;
