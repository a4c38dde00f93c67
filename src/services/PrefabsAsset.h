#pragma once
/// The battle's catalogue of scene-object templates, found by name so that the rules never hold a
/// template themselves, and the one process-wide instance that the resource "Prefabs/Prefabs"
/// fills. Entries are template names; a template's root object carries the template's name.

#include "engine/core/Resources.h"

#include <string>
#include <string_view>
#include <vector>

struct PrefabsAsset {
    std::string playerPrefab;
    std::string aimPrefab;
    std::vector<std::string> effectsPrefab;
    std::vector<std::string> enemiesPrefab;
    std::vector<std::string> tutorialsPrefab;
    std::vector<std::string> bulletsPrefab;
    std::vector<std::string> dropsPrefab;
    std::vector<std::string> npcsPrefab;
    std::vector<std::string> weaponsPrefab;
    std::vector<std::string> soundsPrefab;

    // The first entry of exactly that name, in list order; null when there is none.
    const std::string* GetEffect(std::string_view name) const;
    const std::string* GetEnemy(std::string_view name) const;
    const std::string* GetBullet(std::string_view name) const;
    const std::string* GetDrop(std::string_view name) const;
    const std::string* GetNpc(std::string_view name) const;
    const std::string* GetWeapon(std::string_view name) const;
    const std::string* GetSound(std::string_view name) const;

    /// Reads a catalogue written as a JSON object with the fields' names; a missing resource or
    /// field leaves that part empty, and a malformed document is logged and gives an empty one.
    static PrefabsAsset Read(const engine::Resources& resources, std::string_view name);
};

/// Holds the catalogue read with the configuration, for the whole program.
class Assets final {
public:
    static constexpr std::string_view PREFABS_RESOURCE = "Prefabs/Prefabs.json";

    static Assets& Instance();
    /// Reads the catalogue again from the resources.
    void Init(const engine::Resources& resources);
    const PrefabsAsset& Prefabs() const { return prefabs; }

    PrefabsAsset prefabs;
};
