#pragma once
/// A run in a small room for the battle tests: the contexts with a library of the test's own, the
/// level state BATTLE, a 5 x 5 open room, the hero in it, and the run-state entity with every
/// stat at a plain starting value. Tests change the library and the stats before they act.

#include <gtest/gtest.h>

#include <memory>

#include "RoomFixture.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"

class RunFixture : public testing::Test {
protected:
    static constexpr float FRAME = 0.05f;

    RunFixture() {
        ContextsIdExtensions::SubscribeId(contexts);
        library->player.emplace();
        library->boost.emplace();
        library->rage.emplace();
        library->globals.emplace();
        global.SetLibrary(std::shared_ptr<const LibraryData>(library));
        global.SetLevelState(LevelState::BATTLE);
        global.SetTime(0.f, FRAME, FRAME, FRAME);
        room = RoomFromRows({".....", ".....", ".....", ".....", "....."});
        game.SetLevel(std::make_shared<LevelData>(room));
        hero = &game.CreateEntity();
        hero->AddPlayer(PlayerData{&*library->player, nullptr});
        hero->AddHealth(50.f, 100.f);
        hero->AddVisualSize(1.f);
        hero->AddCollisionRadius(0.5f);
        hero->AddDirection(engine::Vec2(0, 1));
        hero->AddBounceDirection(engine::Vec2(0, 0));
        progress.ReplacePlayerState(100.f);
        state = progress.playerStateEntity();
        GiveBaseStats(*state);
    }

    /// Every stat at start = current, as a run's set-up leaves them before upgrades.
    static void GiveBaseStats(ProgressEntity& s) {
        s.ReplaceUpgradeLogic(UpgradeLogicType::NONE);
        s.ReplaceUpgrades(std::vector<const LibUpgrade*>{});
        s.ReplaceAttackStat(10.f, 10.f);
        s.ReplaceHealthStat(100.f, 100.f);
        s.ReplaceSpeedStat(4.f, 4.f);
        s.ReplaceRotationSpeed(720.f, 720.f);
        s.ReplaceAttackSpeedStat(1.f, 1.f);
        s.ReplaceAxeSpeedStat(8.f, 8.f);
        s.ReplaceGoldDropCoefStat(1.f, 1.f);
        s.ReplaceItemDropChanceCoefStat(1.f, 1.f);
        s.ReplacePlayerCollisionRadiusStat(0.5f, 0.5f);
        s.ReplacePlayerSizeStat(1.f, 1.f);
        s.ReplaceLevelUpHealStat(20.f, 20.f);
        s.ReplaceHeartHealStat(30.f, 30.f);
        s.ReplaceEvadeChanceStat(0.f, 0.f);
        s.ReplaceBerserkAttackStat(0.f, 0.f);
        s.ReplaceBerserkAttackSpeedStat(0.f, 0.f);
        s.ReplaceHealthEvadeStat(0.f, 0.f);
        s.ReplaceHeadshotChanceStat(0.f, 0.f);
        s.ReplaceEnemyBulletSpeedStat(1.f, 1.f);
        s.ReplaceCritChanceStat(0.f, 0.f);
        s.ReplaceStartUpgradeStat(0, 0);
        s.ReplaceAxeBounceStat(0, 0);
        s.ReplaceInvulnerabilityTimeStat(1.f, 1.f);
        s.ReplaceMeleeDefStat(1.f, 1.f);
        s.ReplaceRangeDefStat(1.f, 1.f);
        s.ReplaceTrapDefStat(1.f, 1.f);
        s.ReplaceCritDamageCoefStat(2.f, 2.f);
        s.ReplaceMeleeDmgReflectStat(0.f, 0.f);
        s.ReplaceEnemyFlyingDmgCoefStat(1.f, 1.f);
        s.ReplaceEnemyGroundDmgCoefStat(1.f, 1.f);
        s.ReplaceEnemyMeleeDmgCoefStat(1.f, 1.f);
        s.ReplaceEnemyRangeDmgCoefStat(1.f, 1.f);
    }

    void LevelState(::LevelState value) { global.ReplaceLevelState(value); }

    std::shared_ptr<LibraryData> library = std::make_shared<LibraryData>();
    Contexts contexts;
    GameContext& game = contexts.game();
    GlobalContext& global = contexts.global();
    ProfileContext& profile = contexts.profile();
    ProgressContext& progress = contexts.progress();
    LibRoom room;
    GameEntity* hero = nullptr;
    ProgressEntity* state = nullptr;
};
