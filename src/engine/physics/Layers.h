#pragma once
/// Named physics layers and the matrix of how they meet. Every collider is on one layer; the
/// matrix says for each pair of layers whether their colliders stop each other (Solid), only
/// report that they overlap (Overlap), or pass through each other unseen (None). Casts pick the
/// layers they see by a LayerMask.
///
/// The standard layers realise the dungeon's body table, so any report a body gets is a bounce,
/// a pickup or a hit:
/// - "Player": the hero; solid against walls and water, overlaps enemies, bullets and triggers.
/// - "Enemy": every enemy's hit box (slightly larger than its body, switched with it); overlaps
///   the hero, thrown weapons and walls. Casts that look for enemies use this layer.
/// - "EnemyWalking": a walking enemy's body; solid against walls, water and other walkers.
/// - "EnemyFlying": a flying enemy's body; solid against walls.
/// - "Weapon": a thrown weapon; solid against walls, overlaps enemies.
/// - "Bullet": an enemy shot; overlaps the hero and walls.
/// - "Trigger": drops, NPCs, traps and the door's trigger; overlap the hero.
/// - "LevelWall": wall cells, borders and the closed door. "LevelWater": water cells.
/// - "Default": meets nothing.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Interaction : std::uint8_t { None, Overlap, Solid };

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    bool Has(int layer) const { return layer >= 0 && (bits >> layer & 1u) != 0; }
};

class Layers final {
public:
    static constexpr int MAX_LAYERS = 16;  // Box2D's category bits
    static constexpr int DEFAULT = 0;

    /// The standard layers and matrix described above.
    static Layers Standard();

    /// Only "Default".
    Layers();

    /// The index of the layer, or -1.
    int Find(std::string_view name) const;
    /// A new layer that meets nothing yet, or the existing one of that name; -1 (and logged) when
    /// all MAX_LAYERS are taken.
    int Add(std::string name);
    int count() const { return static_cast<int>(_names.size()); }

    /// The layers of those names; unknown names are logged and left out.
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

    Interaction Between(int a, int b) const;
    /// Both ways; a pair of unknown layers is ignored.
    void Set(int a, int b, Interaction interaction);
    /// By names; unknown names are logged.
    void Set(std::string_view a, std::string_view b, Interaction interaction);

private:
    std::vector<std::string> _names;
    std::array<std::array<Interaction, MAX_LAYERS>, MAX_LAYERS> _matrix{};
};

}  // namespace engine
