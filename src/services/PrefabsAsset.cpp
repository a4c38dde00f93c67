/*
 * Loads the template catalogue from JSON and answers lookups by name. Assets::Init runs
 * PrefabsAsset::Read and stores the result in the one shared instance; the getters then search one
 * list each through FindNamed. Reading is tolerant: a bad field or entry is skipped, and the rest
 * still loads.
 */
#include "services/PrefabsAsset.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Compares whole names, case included, from the front. The result points into the list itself, so
// it is valid only while that list is unchanged.
const std::string* FindNamed(const std::vector<std::string>& entries, std::string_view name) {
    auto found = std::find(entries.begin(), entries.end(), name);
    return found == entries.end() ? nullptr : &*found;
}

// A missing key or a value of another type leaves the field as it was, which in Read means empty.
void ReadField(const nlohmann::json& document, const char* key, std::string& field) {
    if (auto found = document.find(key); found != document.end() && found->is_string()) field = *found;
}

// Keeps the order of the entries and drops those that are not strings: ["a", 3, "b"] gives "a" and
// "b".
void ReadField(const nlohmann::json& document, const char* key, std::vector<std::string>& field) {
    auto found = document.find(key);
    if (found == document.end() || !found->is_array()) return;
    for (const auto& entry : *found) {
        if (entry.is_string()) field.push_back(entry.get<std::string>());
    }
}

}  // namespace

const std::string* PrefabsAsset::GetEffect(std::string_view name) const {
    return FindNamed(effectsPrefab, name);
}
const std::string* PrefabsAsset::GetEnemy(std::string_view name) const {
    return FindNamed(enemiesPrefab, name);
}
const std::string* PrefabsAsset::GetBullet(std::string_view name) const {
    return FindNamed(bulletsPrefab, name);
}
const std::string* PrefabsAsset::GetDrop(std::string_view name) const {
    return FindNamed(dropsPrefab, name);
}
const std::string* PrefabsAsset::GetNpc(std::string_view name) const {
    return FindNamed(npcsPrefab, name);
}
const std::string* PrefabsAsset::GetWeapon(std::string_view name) const {
    return FindNamed(weaponsPrefab, name);
}
const std::string* PrefabsAsset::GetSound(std::string_view name) const {
    return FindNamed(soundsPrefab, name);
}

PrefabsAsset PrefabsAsset::Read(const engine::Resources& resources, std::string_view name) {
    PrefabsAsset asset;
    std::optional<std::string> text = resources.Read(name);
    if (!text) return asset;
    // The false turns parse exceptions off. Malformed text then gives a discarded value, which is
    // not an object, so the check below catches it together with valid JSON of the wrong shape.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error("The template catalogue {} is not a JSON object", name);
        return asset;
    }
    ReadField(document, "playerPrefab", asset.playerPrefab);
    ReadField(document, "aimPrefab", asset.aimPrefab);
    ReadField(document, "effectsPrefab", asset.effectsPrefab);
    ReadField(document, "enemiesPrefab", asset.enemiesPrefab);
    ReadField(document, "tutorialsPrefab", asset.tutorialsPrefab);
    ReadField(document, "bulletsPrefab", asset.bulletsPrefab);
    ReadField(document, "dropsPrefab", asset.dropsPrefab);
    ReadField(document, "npcsPrefab", asset.npcsPrefab);
    ReadField(document, "weaponsPrefab", asset.weaponsPrefab);
    ReadField(document, "soundsPrefab", asset.soundsPrefab);
    return asset;
}

Assets& Assets::Instance() {
    // Built at the first call and kept until the program ends.
    static Assets instance;
    return instance;
}

void Assets::Init(const engine::Resources& resources) {
    // Replaces the whole catalogue, so names found earlier must not be kept across this call. A
    // failed read leaves it empty; the old entries are not kept.
    prefabs = PrefabsAsset::Read(resources, PREFABS_RESOURCE);
}
