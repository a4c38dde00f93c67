#pragma once
/// Which entities a group holds: all of some component indices, any of others, none of a third
/// set. Two matchers over the same indices are equal and find the same group of a context.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Entity;

class Matcher final {
public:
    Matcher() = default;

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::initializer_list<int> indices);
    /// Merges the all-of indices (or any-of, for AnyOf) of the given matchers; the names are
    /// those of the first matcher that has any.
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);

    /// This matcher, further requiring one of the given indices / none of them.
    Matcher WithAnyOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<int> indices) const;

    bool Matches(const Entity& entity) const;

    /// Sorted, without repeats.
    const std::vector<int>& allOf() const { return _allOf; }
    const std::vector<int>& anyOf() const { return _anyOf; }
    const std::vector<int>& noneOf() const { return _noneOf; }
    /// Every index named by the matcher: a change at one of them may change membership.
    const std::vector<int>& indices() const { return _indices; }

    /// Names to print in place of the indices, by index; the storage must outlive the matcher
    /// (a context's static table).
    void SetComponentNames(std::span<const std::string_view> names) { _names = names; }
    std::span<const std::string_view> componentNames() const { return _names; }

    /// "AllOf(Destroyed, Level).NoneOf(3)": names where known, else the index.
    std::string ToString() const;

    bool operator==(const Matcher& other) const {
        return _allOf == other._allOf && _anyOf == other._anyOf && _noneOf == other._noneOf;
    }

private:
    static Matcher Merge(std::initializer_list<Matcher> matchers, std::vector<int> Matcher::*into);
    void Refresh();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    std::span<const std::string_view> _names;
};

}  // namespace engine
