/*
 * Carries each drop through its life in one pass per frame, with the delay component as the shared
 * clock. While the delay is at or above zero Fly moves the drop; once it is below, Activate may
 * set collisionActive, which turns on the pull toward the hero. Pickup then books the gain and
 * marks the entity destroyed. Without a hero, drops still fly and activate but are neither pulled
 * nor collected.
 */
#include "battle/combat/DropSystem.h"

#include <algorithm>

#include "battle/combat/BattleExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"

namespace {

constexpr float SPIN_SPEED = 180;   // degrees per second of orbs and hearts
constexpr float MAGNET_SPEED = 30;  // world units per second toward the hero

const LibDrop& Lib(const GameEntity& drop) {
    return *drop.drop()->data.lib;
}

// Entries are matched by the item's address, so the haul holds one entry per library record,
// starting at a count of 1.
void AddToHaul(DropStatComponent& haul, const LibItem* item) {
    auto held = std::find_if(haul.drop.begin(), haul.drop.end(),
                             [item](const auto& entry) { return entry.first == item; });
    if (held != haul.drop.end())
        ++held->second;
    else
        haul.drop.emplace_back(item, 1);
}

}  // namespace

DropSystem::DropSystem(Contexts& contexts)
    : _global(contexts.global()),
      _game(contexts.game()),
      _progress(contexts.progress()),
      _drops(_game.GetGroup(GameMatcher::Drop())),
      _enemies(_game.GetGroup(GameMatcher::Enemy())) {}

void DropSystem::Execute() {
    const float dt = _global.time()->delta;
    GameEntity* hero = _game.playerEntity();
    for (GameEntity& drop : _drops.Snapshot()) {
        drop.delay()->value -= dt;
        if (Lib(drop).type != DropType::ITEM) drop.ReplaceRotation(drop.rotation()->value + SPIN_SPEED * dt);
        Fly(drop);
        Activate(drop);
        if (hero == nullptr) continue;
        if (drop.collisionActive()->value)
            drop.ReplacePosition(
                engine::MoveTowards(drop.position()->value, hero->position()->value, MAGNET_SPEED * dt));
        if (!drop.trigger()->enter.empty()) Pickup(drop, *hero);
    }
}

void DropSystem::Fly(GameEntity& drop) {
    const float left = drop.delay()->value;
    if (left < 0) return;
    const engine::Vec2 from = drop.position()->value;
    const engine::Vec2 landing = drop.direction()->value;
    // Each frame closes the share 1 - (time left) of the remaining way: out fast, then settling.
    drop.ReplacePosition(from + (landing - from) * (1 - left));
}

void DropSystem::Activate(GameEntity& drop) {
    // Activation is one-way: enemies that appear later do not make a collectable drop wait again.
    if (drop.collisionActive()->value || drop.delay()->value >= 0) return;
    const bool battleOver = _enemies.count() == 0;
    if (Lib(drop).activateType == DropActivateType::IN_BATTLE || battleOver)
        drop.ReplaceCollisionActive(true);
}

void DropSystem::Pickup(GameEntity& drop, GameEntity& hero) {
    const DropData& data = drop.drop()->data;
    switch (data.lib->type) {
        case DropType::HEAL:
            BattleExtensions::Heal(_game, hero, _progress.playerStateEntity()->heartHealStat()->current);
            break;
        case DropType::GOLD: {
            // Copied, so the level and upgrades handed back do not refer into the component being
            // replaced.
            const UpgradeLevelComponent level = *_progress.upgradeLevel();
            _progress.ReplaceUpgradeLevel(engine::SaturatingAdd(level.experience, data.exp), level.level,
                                          level.upgrades);
            _progress.ReplaceGold(engine::SaturatingAdd(_progress.gold()->value, data.gold));
            break;
        }
        case DropType::ITEM:
            AddToHaul(*_progress.dropStat(), data.litem);
            break;
    }
    drop.isDestroyed(true);
}
