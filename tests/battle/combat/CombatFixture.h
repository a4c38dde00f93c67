/*
 * Builds the entities and settings that the combat tests act on, and turns the outcome into easily
 * compared values. The constructor fills library, level, player state and hero in that order;
 * tests then add objects and join them with Touch(), which writes ids into the trigger lists the
 * systems read. Effects and floating texts are entities themselves, so they are found by searching
 * the game context. The library stays editable through `library` after it has been handed over,
 * which lets a test change a coefficient late.
 */
#pragma once
/// A room in the middle of a run, as the combat rules see it: the five contexts with the time,
/// the library, a one-room dungeon, the hero with plain stats (no dodging, no crits, defences of
/// 1) and helpers to place enemies, bullets, weapons and traps and to touch them together.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/BattleExtensions.h"
#include "battle/combat/BulletExtensions.h"
#include "battle/combat/CombatServices.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"

class CombatFixture : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60;
    static constexpr float ALWAYS = 2;  // a chance that every roll meets

    CombatFixture() {
        // Has to come before the first entity is created: Touch() relies on entities getting their
        // id without anyone adding it.
        ContextsIdExtensions::SubscribeId(contexts);
        library->globals.emplace();
        library->globals->enemyHealthCoef = 1;
        library->globals->trapDamage = 10;
        library->boost.emplace();
        library->boost->max = 10;
        library->boost->damageDown = 0.2f;
        library->boost->hitAdd = 1;
        library->drops = {Drop(1, DropType::GOLD), Drop(2, DropType::HEAL), Drop(3, DropType::ITEM)};
        (*library->drops)[2]->activateType = DropActivateType::AFTER_BATTLE;
        // The context receives a pointer to const, while the fixture keeps the writable one to the
        // same data.
        global.SetLibrary(std::shared_ptr<const LibraryData>(library));
        global.SetTime(0.f, FRAME, FRAME, FRAME);
        global.SetTimeScale(1.f);
        // The room is filled before the LevelData is built from it.
        room.size = {4, 4};
        room.blocks.emplace(4, 4);
        game.SetLevel(std::make_shared<LevelData>(room));

        pse = &progress.SetPlayerState(100.f);
        GivePlainStats(*pse);
        // The 0.5 is the boost's `to`, the starting point from which tests expect hits to add and
        // damage to subtract.
        progress.SetBoost(engine::Vec2(0, 0), 0.f, 0.5f, 0.f, 0.f);
        progress.SetStatisticsRoom(0.f, 0.f, 0.f, false, 0.f, 0.f, 0.f, 0.f, std::map<int, float>{},
                                   std::map<int, float>{});
        profile.SetRunProgress(std::vector<int>{}, 100.f, 0, 0, 1, 0, 0, std::map<int, int>{},
                               std::vector<int>{});

        hero = &game.CreateEntity();
        hero->AddPlayer(PlayerData{});
        hero->AddHealth(100.f, 100.f);
        // The hero stands at the origin, so an enemy's position is also the direction in which it
        // is pushed away.
        hero->AddPosition(engine::Vec2(0, 0));
        hero->AddTrigger(std::vector<int>{}, std::vector<int>{});
    }

    static LibDrop Drop(int id, DropType type) {
        LibDrop drop;
        drop.id = id;
        drop.type = type;
        return drop;
    }

    // Neutral values, so a test changes just the number it is about: coefficients are 1, chances
    // 0. Pairs are start and current. Stats absent here, such as freeze, frost or boost, must be
    // added by the test with Add; those present are edited or replaced.
    static void GivePlainStats(ProgressEntity& stats) {
        stats.AddInvulnerabilityTimeStat(0.5f, 0.5f);
        stats.AddEvadeChanceStat(0.f, 0.f);
        stats.AddHealthEvadeStat(0.f, 0.f);
        stats.AddCritChanceStat(0.f, 0.f);
        stats.AddCritDamageCoefStat(2.f, 2.f);
        stats.AddHeadshotChanceStat(0.f, 0.f);
        stats.AddMeleeDefStat(1.f, 1.f);
        stats.AddRangeDefStat(1.f, 1.f);
        stats.AddTrapDefStat(1.f, 1.f);
        stats.AddMeleeDmgReflectStat(0.f, 0.f);
        stats.AddAttackStat(10.f, 10.f);
        stats.AddEnemyFlyingDmgCoefStat(1.f, 1.f);
        stats.AddEnemyGroundDmgCoefStat(1.f, 1.f);
        stats.AddEnemyMeleeDmgCoefStat(1.f, 1.f);
        stats.AddEnemyRangeDmgCoefStat(1.f, 1.f);
        stats.AddEnemyBulletSpeedStat(1.f, 1.f);
        stats.AddHeartHealStat(20.f, 20.f);
        stats.AddItemDropChanceCoefStat(1.f, 1.f);
        stats.AddEnemyAttackCoef(1.f);
        stats.AddSimilarEnemyDmg(-1, 0);
        stats.AddUpgradeLogic(UpgradeLogicType::NONE);
        // No further targets, so a weapon gains nothing from chaining unless a test replaces this.
        stats.AddChainStat(0, 1.f);
    }

    // Joins the bit to those already set, so several abilities can be active together. It adds no
    // parameters; the test supplies the matching stat component itself.
    void Upgrade(UpgradeLogicType logic) {
        const int bits = static_cast<int>(pse->upgradeLogic()->value) | static_cast<int>(logic);
        pse->upgradeLogic()->value = static_cast<UpgradeLogicType>(bits);
    }

    const LibEnemy& EnemyKind(float attack = 10, ::EnemyType type = ::EnemyType::NORMAL,
                              EnemyGroup group = EnemyGroup::GROUND) {
        // The records are held through unique_ptr, so references handed out earlier stay valid
        // when the vector grows.
        auto& lib = enemyTypes.emplace_back(std::make_unique<LibEnemy>());
        // Read after the insertion, so the first kind gets id 1.
        lib->id = static_cast<int>(enemyTypes.size());
        lib->attack = attack;
        lib->type = type;
        lib->group = group;
        return *lib;
    }

    // Without a given kind, each call registers a fresh one with an attack of 10, so two such
    // enemies do not share an id in the statistics.
    GameEntity& Enemy(engine::Vec2 at = {0, 2}, float health = 100, const LibEnemy* lib = nullptr) {
        GameEntity& enemy = game.CreateEntity();
        enemy.AddEnemy(EnemyData{lib != nullptr ? lib : &EnemyKind()});
        enemy.AddHealth(health, health);
        enemy.AddPosition(at);
        // The push tests build on this speed: 2 * 3 gives a bounce of length 6.
        enemy.AddSpeed(2.f);
        enemy.AddActive(true);
        enemy.AddTrigger(std::vector<int>{}, std::vector<int>{});
        enemy.AddDropItems(std::vector<const LibItem*>{});
        return enemy;
    }

    LibBullet& BulletKind(float attack = 10, BulletMoveType move = BulletMoveType::DIRECTION) {
        auto& lib = bulletTypes.emplace_back(std::make_unique<LibBullet>());
        // Bullet ids start at 101, apart from the low ids of the enemy kinds.
        lib->id = 100 + static_cast<int>(bulletTypes.size());
        lib->attack = attack;
        lib->moveType = move;
        lib->speed = 6;
        lib->activeTime = 3;
        return *lib;
    }

    // Fired from where the shooter stands, by default at the hero. Settings such as activeTime or
    // bounce belong on the kind before this call, since the bullet's starting components are made
    // from them here.
    GameEntity& Bullet(GameEntity& shooter, const LibBullet& lib, engine::Vec2 to = {0, 0}) {
        return BulletExtensions::CreateBullet(game, shooter, lib, shooter.position()->value, to);
    }

    // A chain of 0 means one hit. The empty list is where the ids of enemies already struck are
    // collected.
    GameEntity& Weapon(float attack = 10, engine::Vec2 at = {0, 1}, int chain = 0) {
        GameEntity& weapon = game.CreateEntity();
        weapon.AddWeapon(WeaponData{});
        weapon.AddAttack(attack);
        weapon.AddPosition(at);
        weapon.AddDirection(engine::Vec2(0, 1));
        weapon.AddChain(chain, std::vector<int>{});
        weapon.AddTrigger(std::vector<int>{}, std::vector<int>{});
        return weapon;
    }

    // Carries no attack of its own; its damage comes from trapDamage in the library's globals.
    GameEntity& Trap(engine::Vec2 at = {1, 0}) {
        GameEntity& trap = game.CreateEntity();
        trap.isTrap(true);
        trap.AddPosition(at);
        trap.AddTrigger(std::vector<int>{}, std::vector<int>{});
        return trap;
    }

    /// One touch of two objects, reported on both sides as the views report it.
    static void Touch(GameEntity& a, GameEntity& b) {
        // Both objects need a trigger component and an id. Calling this twice for a pair reports
        // the contact twice.
        a.trigger()->enter.push_back(b.id()->value);
        b.trigger()->enter.push_back(a.id()->value);
    }

    /// The end of a frame as far as contacts go: every trigger list emptied.
    void ForgetContacts() {
        // Works on a snapshot of the group and empties the `enter` lists alone; the entities and
        // their trigger components remain.
        for (GameEntity& entity : game.GetGroup(GameMatcher::Trigger()).Snapshot())
            entity.trigger()->enter.clear();
    }

    // Goes straight to the damage rules without any contact. The owner may be left null for damage
    // that nobody dealt.
    DamageResult Hit(GameEntity& target, float attack, GameEntity* owner = nullptr) {
        return BattleExtensions::Damage(game, profile, *pse, owner, target, attack, false, services);
    }

    /// The floating texts and numbers requested so far: the localization key, or the number shown.
    std::vector<std::string> FloatingTexts() {
        std::vector<std::string> shown;
        for (engine::Entity* entity : game.GetGroup(GameMatcher::Effect()).entities()) {
            auto& request = static_cast<GameEntity&>(*entity);
            // Other effects, such as hit splashes, live in the same group and are passed over
            // here.
            if (request.effect()->effect != "EffectText") continue;
            if (request.hasText()) shown.push_back(request.text()->value);
            if (request.hasDamage()) shown.push_back("-" + Number(request.damage()->value));
            if (request.hasHeal()) shown.push_back("+" + Number(request.heal()->value));
        }
        return shown;
    }

    // Counts by exact name the effect entities that currently exist, so requests from earlier
    // frames are included as long as nothing has removed them.
    int Requests(std::string_view effect) {
        int count = 0;
        for (engine::Entity* entity : game.GetGroup(GameMatcher::Effect()).entities())
            if (static_cast<GameEntity&>(*entity).effect()->effect == effect) ++count;
        return count;
    }

    static std::string Number(float value) {
        // std::to_string writes six decimals. Trailing zeros go first, then a bare point: 4 turns
        // from "4.000000" into "4." and "4", while 2.5 keeps its fraction. The point also protects
        // whole zeros, so 100 stays "100".
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    // The state is a set of bits, so one mark is found whatever others are set. An entity without
    // the component has no marks.
    static bool HasMark(const GameEntity& entity, EffectViewType mark) {
        return entity.hasEffectViewState() &&
               (static_cast<int>(entity.effectViewState()->value) & static_cast<int>(mark)) != 0;
    }

    // Must stay ahead of the references below, which are bound to its parts as the members are
    // initialized in order.
    Contexts contexts;
    GameContext& game = contexts.game();
    GlobalContext& global = contexts.global();
    ProgressContext& progress = contexts.progress();
    ProfileContext& profile = contexts.profile();
    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    LibRoom room;
    // These lists own the kinds; entities are given plain pointers or references to them.
    std::vector<std::unique_ptr<LibEnemy>> enemyTypes;
    std::vector<std::unique_ptr<LibBullet>> bulletTypes;
    // A fixed seed makes the rolls the same in each run.
    engine::Random random{7};
    std::vector<std::string> sounds;
    // Declared after `random` and `sounds`, which it uses. Clips are noted by name instead of
    // being played. A suite that needs wall normals assigns wallNormal itself.
    CombatServices services{random, [this](std::string_view clip) { sounds.emplace_back(clip); }, {}};
    ProgressEntity* pse = nullptr;
    GameEntity* hero = nullptr;
};
