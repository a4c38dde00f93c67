/*
 * Changes an entity's component slots and reports each change to its context, which brings the
 * groups up to date. Add, replace and remove share one order: check, write the slot, announce, and
 * only then pool an instance taken off. Misuse throws an EntitiesError that names the entity and
 * its context.
 */
#include "engine/entities/Entity.h"

#include <algorithm>

#include "engine/entities/Context.h"
#include "engine/entities/EntitiesError.h"

namespace engine {

void Entity::Fail(const char* operation, int index, const char* reason) const {
    const bool known = index >= 0 && index < totalComponents();
    // An index outside the table is printed as a number: with 5 components, index 7 reads "7".
    const std::string component =
        known ? std::string(_context->componentTypes()[index].name) : std::to_string(index);
    throw EntitiesError(std::string("Could not ") + operation + " " + component + " of " + ToString() +
                        " in " + std::string(_context->name()) + ": " + reason);
}

void Entity::Refuse(void* component, const char* operation, int index, const char* reason) const {
    if (component != nullptr) _context->ReturnToPool(index, component);
    Fail(operation, index, reason);
}

void Entity::AddComponent(int index, void* component) {
    // A bad index goes to Fail, not Refuse, which would look up a pool by it; the instance stays
    // with the caller.
    if (index < 0 || index >= totalComponents()) Fail("add", index, "there is no such component index.");
    if (!_enabled) Refuse(component, "add", index, "the entity is destroyed.");
    if (_components[index] != nullptr)
        Refuse(component, "add", index, "the entity already has it; replace it, or remove it first.");
    // Filled before the announcement, since groups match against the slots as they stand.
    _components[index] = component;
    _context->ComponentAdded(*this, index, component);
}

void Entity::ReplaceComponent(int index, void* component) {
    if (index < 0 || index >= totalComponents()) Fail("replace", index, "there is no such component index.");
    if (!_enabled) Refuse(component, "replace", index, "the entity is destroyed.");
    void* previous = _components[index];
    if (previous == nullptr) {
        // With no previous instance this is an ordinary addition, so groups may gain the entity;
        // below, membership does not change.
        AddComponent(index, component);
        return;
    }
    _components[index] = component;
    _context->ComponentReplaced(*this, index, previous, component);
    // Replacing an instance with itself is still announced but must not pool it, or a later
    // CreateComponent could hand out an instance this entity holds.
    if (previous != component) _context->ReturnToPool(index, previous);
}

void Entity::RemoveComponent(int index) {
    if (index < 0 || index >= totalComponents()) Fail("remove", index, "there is no such component index.");
    if (!_enabled) Fail("remove", index, "the entity is destroyed.");
    void* previous = _components[index];
    if (previous == nullptr) Fail("remove", index, "the entity does not have it.");
    _components[index] = nullptr;
    _context->ComponentRemoved(*this, index, previous);
    // Pooled last: observers read the old instance during the announcement, and a CreateComponent
    // in a callback could otherwise refill it.
    _context->ReturnToPool(index, previous);
}

void Entity::Destroy() {
    if (!_enabled)
        throw EntitiesError("Could not destroy " + ToString() + " in " + std::string(_context->name()) +
                            ": it is already destroyed.");
    _context->Destroy(*this);
}

void Entity::FailRetain() const {
    throw EntitiesError("Could not retain " + ToString() + " in " + std::string(_context->name()) +
                        ": the owner retains it already.");
}

void Entity::FailRelease() const {
    throw EntitiesError("Could not release " + ToString() + " in " + std::string(_context->name()) +
                        ": the owner holds no retain of it.");
}

void Entity::Released() {
    _context->EntityReleased(*this);
}

std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    for (int index = 0; index < totalComponents(); ++index) {
        if (_components[index] == nullptr) continue;
        if (!first) text += ", ";
        text += _context->componentTypes()[index].name;
        first = false;
    }
    return text + ")";
}

}  // namespace engine
