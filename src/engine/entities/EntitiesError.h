#pragma once
/// The failure of the entity framework: a misuse of an entity, a context, a group or an index
/// (adding a component that is there, a second holder of a single entity, a release by an owner
/// that holds no retain ...). Nothing in the framework catches it.

#include <stdexcept>
#include <string>

namespace engine {

class EntitiesError final : public std::runtime_error {
public:
    explicit EntitiesError(const std::string& text) : std::runtime_error(text) {}
    /// A failure whose text is the message, a line break and a hint on how to avoid it.
    EntitiesError(const std::string& message, const std::string& hint)
        : std::runtime_error(message + "\n" + hint) {}
};

}  // namespace engine
