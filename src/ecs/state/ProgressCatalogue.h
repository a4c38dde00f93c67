#pragma once
/// The Progress context's components (see ecs/ComponentLookup.h); the structs are in
/// ProgressComponents.h, the stat pairs are ecs::StatPair. The order of the lines is free:
/// indices come from the class names.

#define PROGRESS_COMPONENTS(C, E, EP)                                     \
    C(AttackAuraStat, attackAuraStat, DATA)                               \
    C(AttackSpeedStat, attackSpeedStat, FLOAT_STAT)                       \
    C(AttackStat, attackStat, FLOAT_STAT)                                 \
    C(AxeBounceStat, axeBounceStat, INT_STAT)                             \
    C(AxeSpeedStat, axeSpeedStat, FLOAT_STAT)                             \
    C(BerserkAttackSpeedStat, berserkAttackSpeedStat, FLOAT_STAT)         \
    C(BerserkAttackStat, berserkAttackStat, FLOAT_STAT)                   \
    E(Boost, boost, UNIQUE)                                               \
    C(BoostStat, boostStat, DATA)                                         \
    C(ChainStat, chainStat, DATA)                                         \
    C(CritChanceStat, critChanceStat, FLOAT_STAT)                         \
    C(CritDamageCoefStat, critDamageCoefStat, FLOAT_STAT)                 \
    EP(Crystal, crystal, UNIQUE_SHARED, Progress, progress)               \
    C(DonateReviveStat, donateReviveStat, DATA)                           \
    C(DropStat, dropStat, UNIQUE)                                         \
    C(DungeonProgress, dungeonProgress, UNIQUE)                           \
    C(EnemyAttackCoef, enemyAttackCoef, DATA)                             \
    C(EnemyBulletSpeedStat, enemyBulletSpeedStat, FLOAT_STAT)             \
    C(EnemyFlyingDmgCoefStat, enemyFlyingDmgCoefStat, FLOAT_STAT)         \
    C(EnemyGroundDmgCoefStat, enemyGroundDmgCoefStat, FLOAT_STAT)         \
    C(EnemyHealthCoef, enemyHealthCoef, DATA)                             \
    C(EnemyHpDownHeadshotUpStat, enemyHpDownHeadshotUpStat, DATA)         \
    C(EnemyHpLowCritChanceUpStat, enemyHpLowCritChanceUpStat, DATA)       \
    C(EnemyMeleeDmgCoefStat, enemyMeleeDmgCoefStat, FLOAT_STAT)           \
    C(EnemyRangeDmgCoefStat, enemyRangeDmgCoefStat, FLOAT_STAT)           \
    EP(Energy, energy, UNIQUE_SHARED, Progress, progress)                 \
    C(EvadeChanceStat, evadeChanceStat, FLOAT_STAT)                       \
    C(FireStat, fireStat, DATA)                                           \
    C(FirstDmgAttackUpStat, firstDmgAttackUpStat, DATA)                   \
    C(FreezeStat, freezeStat, DATA)                                       \
    C(FrostStat, frostStat, DATA)                                         \
    EP(Gold, gold, UNIQUE_SHARED, Progress, progress)                     \
    C(GoldDropCoefStat, goldDropCoefStat, FLOAT_STAT)                     \
    C(HeadshotChanceStat, headshotChanceStat, FLOAT_STAT)                 \
    C(HealthEvadeStat, healthEvadeStat, FLOAT_STAT)                       \
    C(HealthStat, healthStat, FLOAT_STAT)                                 \
    C(HeartHealStat, heartHealStat, FLOAT_STAT)                           \
    C(InvulnerabilityTimeStat, invulnerabilityTimeStat, FLOAT_STAT)       \
    C(ItemDropChanceCoefStat, itemDropChanceCoefStat, FLOAT_STAT)         \
    C(KillHealStat, killHealStat, DATA)                                   \
    C(LevelUpHealStat, levelUpHealStat, FLOAT_STAT)                       \
    C(MeleeDefStat, meleeDefStat, FLOAT_STAT)                             \
    C(MeleeDmgReflectStat, meleeDmgReflectStat, FLOAT_STAT)               \
    C(MultiShotStat, multiShotStat, DATA)                                 \
    C(PlayerCollisionRadiusStat, playerCollisionRadiusStat, FLOAT_STAT)   \
    C(PlayerHpDownEvadeChanceUpStat, playerHpDownEvadeChanceUpStat, DATA) \
    C(PlayerHpDownMeleeDefUpStat, playerHpDownMeleeDefUpStat, DATA)       \
    C(PlayerHpDownRangeDefUpStat, playerHpDownRangeDefUpStat, DATA)       \
    C(PlayerSizeStat, playerSizeStat, FLOAT_STAT)                         \
    C(PlayerState, playerState, UNIQUE)                                   \
    C(PoisonStat, poisonStat, DATA)                                       \
    E(Rage, rage, UNIQUE)                                                 \
    C(RangeDefStat, rangeDefStat, FLOAT_STAT)                             \
    C(ReviveChanceStat, reviveChanceStat, DATA)                           \
    C(RotationSpeed, rotationSpeed, FLOAT_STAT)                           \
    C(ShieldStat, shieldStat, DATA)                                       \
    C(SimilarEnemyDmg, similarEnemyDmg, DATA)                             \
    C(SimilarEnemyShotAttackUpStat, similarEnemyShotAttackUpStat, DATA)   \
    C(SpeedStat, speedStat, FLOAT_STAT)                                   \
    C(StartSpeedStat, startSpeedStat, DATA)                               \
    C(StartUpgradeStat, startUpgradeStat, INT_STAT)                       \
    C(StatisticsRoom, statisticsRoom, UNIQUE)                             \
    C(TimeStopStat, timeStopStat, DATA)                                   \
    C(TrapDefStat, trapDefStat, FLOAT_STAT)                               \
    E(UpgradeLevel, upgradeLevel, UNIQUE)                                 \
    C(UpgradeLogic, upgradeLogic, SHARED)                                 \
    C(Upgrades, upgrades, SHARED)
