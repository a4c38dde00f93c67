/*
 * Builds matchers from component indices and tests entities against them. The factories and the
 * chaining calls work on a fresh or copied matcher, fill one of its three lists and end in
 * Refresh, which restores the sorted, repeat-free form that equality and the combined index list
 * rest on. Matches and ToString only read that state.
 */
#include "engine/entities/Matcher.h"

#include <algorithm>

#include "engine/entities/Entity.h"

namespace engine {

namespace {

// Sorting comes first because std::unique drops only neighbouring repeats: {5, 2, 5} becomes {2,
// 5, 5}, then {2, 5}.
void Normalize(std::vector<int>& indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
}

}  // namespace

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
    Matcher matcher;
    matcher._allOf.assign(indices);
    matcher.Refresh();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    Matcher matcher;
    matcher._anyOf.assign(indices);
    matcher.Refresh();
    return matcher;
}

// Reads the _allOf list of each matcher; `into` picks only the destination. AnyOf({AllOf({3}),
// AllOf({5})}) thus accepts an entity with 3 or 5.
Matcher Matcher::Merge(std::initializer_list<Matcher> matchers, std::vector<int> Matcher::*into) {
    Matcher result;
    for (const Matcher& matcher : matchers) {
        (result.*into).insert((result.*into).end(), matcher._allOf.begin(), matcher._allOf.end());
        if (result._names.empty()) result._names = matcher._names;
    }
    result.Refresh();
    return result;
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers) {
    return Merge(matchers, &Matcher::_allOf);
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) {
    return Merge(matchers, &Matcher::_anyOf);
}

Matcher Matcher::WithAnyOf(std::initializer_list<int> indices) const {
    Matcher result = *this;
    // Joins the existing any-of list, so AnyOf({1}).WithAnyOf({2}) accepts either index.
    result._anyOf.insert(result._anyOf.end(), indices.begin(), indices.end());
    result.Refresh();
    return result;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    Matcher result = *this;
    result._noneOf.insert(result._noneOf.end(), indices.begin(), indices.end());
    result.Refresh();
    return result;
}

// Must run after every change to the three lists: operator== compares them element by element, so
// order and repeats would otherwise count.
void Matcher::Refresh() {
    Normalize(_allOf);
    Normalize(_anyOf);
    Normalize(_noneOf);
    _indices = _allOf;
    _indices.insert(_indices.end(), _anyOf.begin(), _anyOf.end());
    _indices.insert(_indices.end(), _noneOf.begin(), _noneOf.end());
    Normalize(_indices);
}

bool Matcher::Matches(const Entity& entity) const {
    for (int index : _allOf)
        if (!entity.HasComponent(index)) return false;
    // The empty check is needed because std::none_of is true for an empty range, which would
    // reject every entity. A matcher with no indices matches everything.
    if (!_anyOf.empty() &&
        std::none_of(_anyOf.begin(), _anyOf.end(), [&](int index) { return entity.HasComponent(index); }))
        return false;
    for (int index : _noneOf)
        if (entity.HasComponent(index)) return false;
    return true;
}

std::string Matcher::ToString() const {
    std::string text;
    auto append = [&](std::string_view kind, const std::vector<int>& indices) {
        if (indices.empty()) return;
        if (!text.empty()) text += '.';
        text += kind;
        text += '(';
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0) text += ", ";
            const int index = indices[i];
            if (index >= 0 && static_cast<std::size_t>(index) < _names.size())
                text += _names[index];
            else
                text += std::to_string(index);
        }
        text += ')';
    };
    append("AllOf", _allOf);
    append("AnyOf", _anyOf);
    append("NoneOf", _noneOf);
    return text;
}

}  // namespace engine
