#pragma once
/// A run in a small room for the battle tests: the contexts with a library of the test's own, the
/// level state BATTLE, a 5 x 5 open room, the hero in it at 50 of 100 health, and the run's stats
/// set up from the library's hero with no equipment. Tests change the library and the stats
/// before they act.

#include <gtest/gtest.h>

#include <memory>

#include "battle/room/LevelData.h"
#include "battle/upgrades/RunStats.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "support/RoomRows.h"

class RunFixture : public testing::Test {
protected:
    static constexpr float FRAME = 0.05f;

    RunFixture() {
        ContextsIdExtensions::SubscribeId(contexts);
        library->player.emplace(BasePlayer());
        library->boost.emplace();
        library->rage.emplace();
        library->globals.emplace();
        library->globals->invulnerabilityTtl = 1;
        global.SetLibrary(std::shared_ptr<const LibraryData>(library));
        global.SetLevelState(LevelState::BATTLE);
        global.SetTime(0.f, FRAME, FRAME, FRAME);
        room = testing_support::RoomFromRows({".....", ".....", ".....", ".....", "....."});
        game.SetLevel(std::make_shared<LevelData>(room));
        hero = &game.CreateEntity();
        hero->AddPlayer(PlayerData{&*library->player, nullptr});
        hero->AddHealth(50.f, 100.f);
        hero->AddPosition(engine::Vec2(0, 2.5f));
        hero->AddVisualSize(1.f);
        hero->AddCollisionRadius(0.5f);
        hero->AddDirection(engine::Vec2(0, 1));
        hero->AddBounceDirection(engine::Vec2(0, 0));
        ProgressExtensions::InitStats(progress, game, profile, *library);
        state = progress.playerStateEntity();
    }

    /// A hero of round numbers; the two heal fields feed each other's stat.
    static LibPlayer BasePlayer() {
        LibPlayer player;
        player.attack = 10;
        player.health = 100;
        player.speed = 4;
        player.rotationSpeed = 720;
        player.attackSpeed = 1;
        player.weaponSpeed = 8;
        player.heartHeal = 20;    // the level-up heal
        player.levelUpHeal = 30;  // the heart heal
        return player;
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
