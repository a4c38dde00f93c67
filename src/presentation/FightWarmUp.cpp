/*
 * Gathers the names of the templates and clips that the present room can call for, then loads them
 * in one go. A work list starts with the room's enemies and grows by the minions they spawn, while
 * drops, the hero's weapon and the catalogue add their own names. Templates are preloaded as they
 * are met; sounds are collected first and fetched at the end.
 */
#include "presentation/FightWarmUp.h"

#include <vector>

#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LibraryData.h"
#include "library/LootRecords.h"
#include "presentation/VisibilitySystems.h"
#include "presentation/views/BattleTemplates.h"
#include "services/PrefabsAsset.h"

namespace {

// Where ATTACK keeps its shot's id and SPAWN its minion's.
constexpr std::size_t ATTACK_BULLET = 3;
constexpr std::size_t SPAWN_ENEMY = 0;

// Gives -1 when the record has no parameters or too few of them, so the caller passes an id in
// either case and tests the lookup's result.
int IdAt(const LibEnemyLogic& logic, std::size_t index) {
    return logic.parameters && index < logic.parameters->size() ? static_cast<int>((*logic.parameters)[index])
                                                                : -1;
}

}  // namespace

void FightWarmUp::Warm(Contexts& contexts, engine::World& world) {
    GlobalContext& global = contexts.global();
    if (!global.hasGame() || !global.hasLibrary()) return;
    const LibraryData& library = *global.library()->library;
    engine::GameObject& root = global.game()->root->gameObject();
    // A template with a free object in the pool was built before, its models and effects loaded;
    // one more of it would only add to the pool, run after run.
    auto keep = [&](const std::string& name) {
        // The order of the tests matters: an empty name never enters the set, and a name whose
        // object is already free in the pool is still remembered, so the pool is not asked about
        // it again.
        if (name.empty() || !_warmed.insert(name).second || world.pool().freeCount(name) > 0) return;
        world.pool().Preload(name, 1, root);
    };

    // The enemies of the room, and the minions they call, with all the shots of each.
    std::vector<const LibEnemy*> enemies;
    for (const GameEntity& enemy : contexts.game().GetGroup(GameMatcher::Enemy()).Snapshot())
        enemies.push_back(enemy.enemy()->data.lib);
    // Records are told apart by address. This also ends the walk when minions call each other: if
    // A spawns B and B spawns A, the second A is popped and skipped.
    std::set<const LibEnemy*> seen;
    std::vector<std::string> sounds;
    while (!enemies.empty()) {
        const LibEnemy* enemy = enemies.back();
        enemies.pop_back();
        // The null test belongs here because both the room's enemies and the minion lookup below
        // push their pointers unchecked.
        if (enemy == nullptr || !seen.insert(enemy).second) continue;
        keep(BattleTemplates::EnemyTemplateName(*enemy));
        if (enemy->deathSound) sounds.push_back(*enemy->deathSound);
        for (const LibEnemyLogic& logic : LibEntries(enemy->logics)) {
            if (logic.sound) sounds.push_back(*logic.sound);
            if (logic.type == EnemyLogicType::ATTACK) {
                if (const LibBullet* bullet = library.GetBullet(IdAt(logic, ATTACK_BULLET)))
                    keep(NamedTemplate(global, bullet->prefab, BattleTemplates::BULLET));
            } else if (logic.type == EnemyLogicType::SPAWN) {
                // The minion joins the same list, so its own shots, sounds and minions are
                // followed to any depth.
                enemies.push_back(library.GetEnemy(IdAt(logic, SPAWN_ENEMY)));
            }
        }
    }
    for (const LibDrop& drop : LibEntries(library.drops))
        keep(NamedTemplate(global, drop.prefab, BattleTemplates::DROP));
    if (const GameEntity* hero = contexts.game().playerEntity(); hero != nullptr && hero->hasPlayer()) {
        const LibWeapon* weapon = hero->player()->data.libWeapon;
        if (weapon != nullptr && weapon->prefab) keep(BattleTemplates::WeaponTemplate(*weapon->prefab));
        if (weapon != nullptr && weapon->attackSound) sounds.push_back(*weapon->attackSound);
    }
    if (global.hasPrefabs() && global.prefabs()->prefabs != nullptr) {
        const PrefabsAsset& catalogue = *global.prefabs()->prefabs;
        for (const std::string& effect : catalogue.effectsPrefab) keep(effect);
        // A catalogue sound is two things at once, a template to pool and a clip to load, and so
        // goes both ways.
        for (const std::string& sound : catalogue.soundsPrefab) {
            keep(sound);  // the pooled player
            sounds.push_back(sound);
        }
    }
    engine::Audio& audio = engine::Audio::Of(world);
    for (const std::string& sound : sounds) audio.Clip(sound);  // a known clip costs a lookup
}
