#pragma once
/// The Game context's components, one line each (see ecs/ComponentLookup.h for the line forms).
/// The structs are in PlacementComponents.h, ActorComponents.h, CombatComponents.h and
/// ecs/SharedComponents.h. The order of the lines is free: indices come from the class names.

#define GAME_COMPONENTS(C, E, EP)               \
    E(Active, active, DATA)                     \
    C(Aim, aim, UNIQUE)                         \
    E(Attack, attack, DATA)                     \
    E(AttackTrigger, attackTrigger, DATA)       \
    E(BodyActive, bodyActive, DATA)             \
    C(Bounce, bounce, DATA)                     \
    C(BounceDirection, bounceDirection, DATA)   \
    C(Bullet, bullet, DATA)                     \
    C(Camera, camera, UNIQUE)                   \
    C(Chain, chain, DATA)                       \
    E(CollisionActive, collisionActive, DATA)   \
    C(Collision, collision, DATA)               \
    E(CollisionRadius, collisionRadius, DATA)   \
    E(Cooldown, cooldown, DATA)                 \
    E(Damage, damage, DATA)                     \
    E(Death, death, DATA)                       \
    C(Delay, delay, DATA)                       \
    C(Destroyed, destroyed, FLAG)               \
    C(Direction, direction, DATA)               \
    E(DoorActive, doorActive, FLAG)             \
    C(Door, door, DATA)                         \
    C(Drop, drop, DATA)                         \
    C(DropItems, dropItems, DATA)               \
    C(EffectBulletMove, effectBulletMove, DATA) \
    C(Effect, effect, DATA)                     \
    E(EffectViewState, effectViewState, DATA)   \
    C(Enemy, enemy, DATA)                       \
    C(EnemyLogicState, enemyLogicState, DATA)   \
    C(Fire, fire, DATA)                         \
    C(Freeze, freeze, DATA)                     \
    C(Frost, frost, DATA)                       \
    C(GroundDecor, groundDecor, FLAG)           \
    C(Heal, heal, DATA)                         \
    E(Health, health, DATA)                     \
    E(Height, height, DATA)                     \
    C(Id, id, DATA)                             \
    E(Impulse, impulse, DATA)                   \
    C(Invulnerability, invulnerability, DATA)   \
    C(Level, level, UNIQUE)                     \
    E(MoveTrigger, moveTrigger, DATA)           \
    C(MultiShotDelay, multiShotDelay, DATA)     \
    C(Npc, npc, DATA)                           \
    C(Owner, owner, DATA)                       \
    C(Player, player, UNIQUE)                   \
    C(PlayerMoveBoost, playerMoveBoost, DATA)   \
    E(PlayerMoveState, playerMoveState, DATA)   \
    C(Poison, poison, DATA)                     \
    E(Position, position, DATA)                 \
    E(PrepareTrigger, prepareTrigger, DATA)     \
    E(Revive, revive, FLAG)                     \
    E(Rotation, rotation, DATA)                 \
    E(Scale, scale, DATA)                       \
    C(Shield, shield, DATA)                     \
    C(Spawned, spawned, FLAG)                   \
    C(Speed, speed, DATA)                       \
    C(Step, step, DATA)                         \
    C(Target, target, DATA)                     \
    C(TargetMoveBlock, targetMoveBlock, DATA)   \
    C(Text, text, DATA)                         \
    C(Trap, trap, FLAG)                         \
    C(Trigger, trigger, DATA)                   \
    C(Ttl, ttl, DATA)                           \
    C(TutorialView, tutorialView, DATA)         \
    C(UpgradeLogic, upgradeLogic, SHARED)       \
    C(Upgrades, upgrades, SHARED)               \
    C(View, view, DATA)                         \
    C(ViewDirection, viewDirection, DATA)       \
    C(Visible, visible, FLAG)                   \
    E(VisualSize, visualSize, DATA)             \
    C(Wall, wall, FLAG)                         \
    C(Water, water, DATA)                       \
    C(Weapon, weapon, DATA)
