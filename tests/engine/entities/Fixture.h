/*
 * The enum, the name table and the type table are parallel, and the context's constructor hands
 * the two tables to the framework. Each helper that carries data takes a component from the
 * entity, fills its fields and only then adds or replaces it, so what reacts to the change finds
 * finished values.
 */
#pragma once
// A small context of four components for the framework's tests: two with fields, a flag and a
// name tag, so that pools, flags and matchers can be seen at work.

#include <array>
#include <string>
#include <string_view>

#include "engine/entities/Context.h"

namespace fixture {

struct Health {
    float current = 0;
    float max = 0;
};
struct Position {
    float x = 0;
    float y = 0;
};
struct Dead {};
struct Name {
    std::string value;
};

// Each enumerator is a position in NAMES and TYPES, so the order must be the same in all three.
// TOTAL, here 4, is their length and not a component.
enum Index { HEALTH, POSITION, DEAD, NAME, TOTAL };

inline constexpr std::array<std::string_view, TOTAL> NAMES = {"Health", "Position", "Dead", "Name"};
inline constexpr std::array<engine::ComponentType, TOTAL> TYPES = {
    engine::ComponentType::Of<Health>("Health"), engine::ComponentType::Of<Position>("Position"),
    engine::ComponentType::Shared<Dead>("Dead"), engine::ComponentType::Of<Name>("Name")};

class Context final : public engine::Context<engine::Entity> {
public:
    Context() : engine::Context<engine::Entity>({"Test", NAMES, TYPES}) {}
};

inline void AddHealth(engine::Entity& entity, float current, float max = 100) {
    Health& health = entity.CreateComponent<Health>(HEALTH);
    health = {current, max};
    entity.AddComponent(HEALTH, &health);
}

inline void ReplaceHealth(engine::Entity& entity, float current, float max = 100) {
    Health& health = entity.CreateComponent<Health>(HEALTH);
    health = {current, max};
    entity.ReplaceComponent(HEALTH, &health);
}

inline void AddPosition(engine::Entity& entity, float x, float y) {
    Position& position = entity.CreateComponent<Position>(POSITION);
    position = {x, y};
    entity.AddComponent(POSITION, &position);
}

// A flag has no fields to fill, so the one shared instance is added and nothing is created for the
// entity.
inline void SetDead(engine::Entity& entity) {
    entity.AddComponent(DEAD, &engine::ComponentType::Instance<Dead>());
}

inline void AddName(engine::Entity& entity, std::string value) {
    Name& name = entity.CreateComponent<Name>(NAME);
    name.value = std::move(value);
    entity.AddComponent(NAME, &name);
}

// Goes through ReplaceComponent rather than editing the held value, so that an index by name can
// drop the old key and take the new one.
inline void ReplaceName(engine::Entity& entity, std::string value) {
    Name& name = entity.CreateComponent<Name>(NAME);
    name.value = std::move(value);
    entity.ReplaceComponent(NAME, &name);
}

}  // namespace fixture
