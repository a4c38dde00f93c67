/*
 * Stores layer names in a list whose positions are the layer numbers, and a symmetric matrix
 * indexed by those numbers. Names must be added before rules that mention them, because the lookup
 * by name goes through Find. Layers are never removed or reordered, so a number stays good for as
 * long as its object keeps its contents.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

namespace engine {

Layers Layers::Standard() {
    Layers layers;
    for (const char* name : {"Player", "Enemy", "EnemyWalking", "EnemyFlying", "Weapon", "Bullet", "Trigger",
                             "LevelWall", "LevelWater"}) {
        layers.Add(name);
    }
    struct Rule {
        const char* a;
        const char* b;
        Interaction interaction;
    };
    // One order of each pair is enough, as Set writes both. Pairs left out stay None, the zero
    // value the matrix starts with.
    constexpr Rule RULES[] = {
        {"Player", "LevelWall", Interaction::Solid},
        {"Player", "LevelWater", Interaction::Solid},
        {"Player", "Enemy", Interaction::Overlap},
        {"Player", "Bullet", Interaction::Overlap},
        {"Player", "Trigger", Interaction::Overlap},
        {"Enemy", "Weapon", Interaction::Overlap},
        {"Enemy", "LevelWall", Interaction::Overlap},
        {"EnemyWalking", "LevelWall", Interaction::Solid},
        {"EnemyWalking", "LevelWater", Interaction::Solid},
        {"EnemyWalking", "EnemyWalking", Interaction::Solid},
        {"EnemyFlying", "LevelWall", Interaction::Solid},
        {"Weapon", "LevelWall", Interaction::Solid},
        {"Bullet", "LevelWall", Interaction::Overlap},
    };
    for (const Rule& rule : RULES) layers.Set(rule.a, rule.b, rule.interaction);
    return layers;
}

Layers::Layers() {
    // Must come first: it takes index 0, which is DEFAULT, the layer Physics falls back to for an
    // unknown name.
    _names.emplace_back("Default");
}

int Layers::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _names.size(); ++i) {
        if (_names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int Layers::Add(std::string name) {
    // Looked up before the room check, so a known name still gets its index when the list is full.
    // "Default" counts too, leaving room for 15 others.
    if (int found = Find(name); found >= 0) return found;
    if (count() == MAX_LAYERS) {
        Log::Error("No room for the physics layer '{}': all {} are taken", name, MAX_LAYERS);
        return -1;
    }
    _names.push_back(std::move(name));
    return count() - 1;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Find(name);
        if (layer < 0) {
            Log::Error("No physics layer is called '{}'", name);
            continue;
        }
        // Unknown names were skipped above because shifting by -1 is undefined. "Enemy" (2) and
        // "LevelWall" (8) give 4 + 256 = 260.
        mask.bits |= 1u << layer;
    }
    return mask;
}

Interaction Layers::Between(int a, int b) const {
    if (a < 0 || b < 0 || a >= count() || b >= count()) return Interaction::None;
    return _matrix[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

void Layers::Set(int a, int b, Interaction interaction) {
    if (a < 0 || b < 0 || a >= count() || b >= count()) return;
    // Both cells are written because Between reads just one, in whichever order the caller names
    // the pair.
    _matrix[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = interaction;
    _matrix[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = interaction;
}

void Layers::Set(std::string_view a, std::string_view b, Interaction interaction) {
    const int first = Find(a);
    const int second = Find(b);
    // Caught here to be logged, since the overload by index drops a -1 silently.
    if (first < 0 || second < 0) {
        Log::Error("Can't set how '{}' and '{}' meet: no such physics layer", a, b);
        return;
    }
    Set(first, second, interaction);
}

}  // namespace engine
