#pragma once
/// What the generated layer knows of a component struct without being told its fields again:
/// how many there are, their types, and how to hand them to a callback in declaration order.
/// Components are aggregates with public fields and no base, so brace initialisation and
/// structured bindings see their fields.

#include <tuple>
#include <type_traits>

namespace ecs {

namespace detail {

// Converts to any field type; counting how many of these brace-initialise a component counts
// its fields.
struct AnyField {
    template <class T>
    operator T() const;  // never defined: used only in unevaluated contexts
};

template <class C, class... Fields>
concept BraceInitialisable = requires {
    C{std::declval<Fields>()...};
};

inline constexpr int MAX_FIELDS = 12;

template <class C, class... Fields>
constexpr int CountFields() {
    if constexpr (sizeof...(Fields) < MAX_FIELDS && BraceInitialisable<C, Fields..., AnyField>)
        return CountFields<C, Fields..., AnyField>();
    else
        return static_cast<int>(sizeof...(Fields));
}

}  // namespace detail

/// The number of fields of a component; 0 for a flag.
template <class C>
inline constexpr int FieldCount = detail::CountFields<C>();

/// Calls `fn` with the fields of `component`, in declaration order, as lvalues.
template <class C, class Fn>
decltype(auto) ApplyFields(C& component, Fn&& fn) {
    constexpr int count = FieldCount<std::remove_const_t<C>>;
    static_assert(count <= 10, "ApplyFields handles up to ten fields");
    if constexpr (count == 0) {
        return fn();
    } else if constexpr (count == 1) {
        auto& [a] = component;
        return fn(a);
    } else if constexpr (count == 2) {
        auto& [a, b] = component;
        return fn(a, b);
    } else if constexpr (count == 3) {
        auto& [a, b, c] = component;
        return fn(a, b, c);
    } else if constexpr (count == 4) {
        auto& [a, b, c, d] = component;
        return fn(a, b, c, d);
    } else if constexpr (count == 5) {
        auto& [a, b, c, d, e] = component;
        return fn(a, b, c, d, e);
    } else if constexpr (count == 6) {
        auto& [a, b, c, d, e, f] = component;
        return fn(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        auto& [a, b, c, d, e, f, g] = component;
        return fn(a, b, c, d, e, f, g);
    } else if constexpr (count == 8) {
        auto& [a, b, c, d, e, f, g, h] = component;
        return fn(a, b, c, d, e, f, g, h);
    } else if constexpr (count == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = component;
        return fn(a, b, c, d, e, f, g, h, i);
    } else {
        auto& [a, b, c, d, e, f, g, h, i, j] = component;
        return fn(a, b, c, d, e, f, g, h, i, j);
    }
}

namespace detail {

template <class C>
auto FieldTuple(C& component) {
    return ApplyFields(component, [](auto&... fields) {
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(fields)>...>>{};
    });
}

}  // namespace detail

/// std::tuple of the field types of a component, in declaration order.
template <class C>
using FieldTypes = typename decltype(detail::FieldTuple(std::declval<C&>()))::type;

/// How a listener receives a field: small plain values (numbers, enums, pointers, vectors of up to
/// four floats) by value, everything else by const reference.
template <class T>
using Param = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 16, T, const T&>;

}  // namespace ecs
