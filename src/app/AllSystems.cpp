/*
 * Bundles the hooks that the battle needs from the engine and fills the frame's list of systems.
 * The hooks are made first, in the constructor's initialiser list, because many of the systems are
 * constructed with them. The systems are not linked to one another here: each receives the same
 * contexts, and what one leaves there is found by those further down the list. The order of the
 * add calls is therefore part of the game's behaviour, and moving a line can make a system see a
 * change one frame later.
 */
#include "app/AllSystems.h"

#include <memory>

#include "app/SceneSystem.h"
#include "battle/combat/BattleSystem.h"
#include "battle/combat/BulletSystem.h"
#include "battle/combat/DropSystem.h"
#include "battle/combat/StatusSystems.h"
#include "battle/enemies/EnemyLogicSystem.h"
#include "battle/hero/AimSystem.h"
#include "battle/hero/PlayerAttackSystem.h"
#include "battle/hero/PlayerLogicSystem.h"
#include "battle/hero/PlayerMoveSystem.h"
#include "battle/hero/WeaponSystem.h"
#include "battle/run/CleanupSystems.h"
#include "battle/run/DoorSystem.h"
#include "battle/run/DungeonSystem.h"
#include "battle/run/FrameSignalSystems.h"
#include "battle/run/LevelInitializeSystem.h"
#include "battle/run/NpcSystem.h"
#include "battle/run/TimeSystems.h"
#include "battle/upgrades/BoostSystem.h"
#include "battle/upgrades/UpgradeLevelSystem.h"
#include "ecs/battle/GameEventSystems.h"
#include "ecs/state/GlobalEventSystems.h"
#include "ecs/state/ProfileEventSystems.h"
#include "ecs/state/ProgressEventSystems.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "presentation/VisibilitySystems.h"
#include "presentation/camera/CameraSystems.h"
#include "presentation/effects/EffectSystem.h"
#include "profile/systems/EnergySystem.h"
#include "profile/systems/ShopSystem.h"
#include "profile/systems/StatisticsSystem.h"

namespace {

// The result keeps referring to the world and the save file after this function returns. That
// works because the members of SystemServices are references: the capture of world and the address
// of saveFile lead to the application's own objects, not to the services struct or to a local of
// this function.
CombatServices MakeCombatServices(const SystemServices& services) {
    engine::World& world = services.world;
    return CombatServices{
        .random = services.random,
        .playSound = services.playSound,
        .wallNormal = [&world](engine::Vec2 from, engine::Vec2 direction) -> std::optional<engine::Vec2> {
            // The module and the mask are looked up at each call, so the hook holds nothing but
            // the world.
            engine::Physics& physics = world.Module<engine::Physics>();
            // With this layer alone in the mask, the ray passes through enemies, the hero and
            // whatever else is not on it.
            const engine::LayerMask walls = physics.layers().Mask({"LevelWall"});
            // A bullet asks when it touches a wall, which then lies within a step: what the ray
            // meets first that near is what the whole ray meets first. Only a miss looks further.
            constexpr float NEAR = 1.0f;
            // A wall 0.3 away is found by this short ray alone; one 4 units away costs both rays.
            // With no wall on either, the caller gets an empty result and has to cope without a
            // normal.
            auto hit = physics.RayCast(from, direction, walls, NEAR);
            if (!hit) hit = physics.RayCast(from, direction, walls);
            if (!hit) return std::nullopt;
            return hit->normal;
        },
        .saveFile = &services.saveFile};
}

}  // namespace

AllSystems::AllSystems(Contexts& contexts, const SystemServices& services, TutorialScreens tutorialScreens)
    : _combat(MakeCombatServices(services)) {
    engine::World& world = services.world;
    // Takes the pointer by value and moves it on, so the list becomes the owner of the system.
    auto add = [this](std::unique_ptr<engine::ISystem> system) { Add(std::move(system)); };

    add(std::make_unique<ProfileSystem>(contexts));
    add(std::make_unique<TutorialSystem>(contexts, services.saveFile, tutorialScreens));
    add(std::make_unique<ShopSystem>(contexts, services.saveFile, services.clock));
    add(std::make_unique<EnergySystem>(contexts, services.saveFile, services.clock));
    // Both time systems stand ahead of the battle, so the systems below work with the time of this
    // frame and not of the last.
    add(std::make_unique<TimeSystem>(contexts, world));
    add(std::make_unique<TimeScaleSystem>(contexts, world));
    add(std::make_unique<JoystickSystem>(contexts));
    add(std::make_unique<DoubleTapSystem>(contexts));
    add(std::make_unique<DungeonSystem>(contexts, services.random, &services.saveFile));
    add(std::make_unique<LevelInitializeSystem>(contexts, services.random));
    add(std::make_unique<CameraInitializeSystem>(contexts, world));
    add(std::make_unique<PlayerLogicSystem>(contexts));
    add(std::make_unique<BoostSystem>(contexts));
    add(std::make_unique<PlayerMoveSystem>(contexts, _combat));
    add(std::make_unique<WeaponSystem>(contexts));
    add(std::make_unique<PlayerAttackSystem>(contexts, _combat));
    add(std::make_unique<DoorSystem>(contexts));
    add(std::make_unique<CameraMoveSystem>(contexts));
    add(std::make_unique<EnemyLogicSystem>(contexts, _combat));
    add(std::make_unique<BulletSystem>(contexts, _combat));
    add(std::make_unique<NpcSystem>(contexts));
    add(std::make_unique<DropSystem>(contexts));
    add(std::make_unique<UpgradeLevelSystem>(contexts));
    add(std::make_unique<AimSystem>(contexts));
    add(std::make_unique<InvulnerabilitySystem>(contexts));
    add(std::make_unique<FrostSystem>(contexts));
    add(std::make_unique<PoisonSystem>(contexts, _combat));
    add(std::make_unique<FireSystem>(contexts, _combat));
    add(std::make_unique<FreezeSystem>(contexts));
    add(std::make_unique<AttackAuraSystem>(contexts, _combat));
    // Stands after the hero, enemy, bullet and status systems, so that what they leave in the
    // contexts can be dealt with in the same frame.
    add(std::make_unique<BattleSystem>(contexts, _combat));
    add(std::make_unique<StatisticsSystem>(contexts));
    add(std::make_unique<VisibilitySystems>(contexts, world.pool()));
    add(std::make_unique<EffectSystem>(contexts, world.pool()));
    add(std::make_unique<SceneSystem>(contexts, world, services.routineHost));
    // The four event lists follow the game logic and the view systems, so listeners are told of a
    // frame's changes once these have had their turn.
    add(std::make_unique<GameEventSystems>(contexts));
    add(std::make_unique<GlobalEventSystems>(contexts));
    add(std::make_unique<ProgressEventSystems>(contexts));
    add(std::make_unique<ProfileEventSystems>(contexts));
    add(std::make_unique<LevelDestroySystem>(contexts));
    add(std::make_unique<BadgeRefreshSystem>(contexts));
    add(std::make_unique<PhysicsCleanupSystem>(contexts));
    // Last in the list, so that the systems above have had their turn with an entity before this
    // one runs.
    add(std::make_unique<DestroyCleanupSystem>(contexts, &world.pool()));
}
