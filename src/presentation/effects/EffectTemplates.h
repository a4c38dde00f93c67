#pragma once
/// The battle's effect and sound templates, by the names the rules ask for. Particle effects are
/// the content's ("Effects/<file>.json"), read when a template is first built; the floating text,
/// the hit ring and the lobbed shots carry the scripts of Effect.h. Every sound is a pooled player
/// of the compiled sound of the same name ("Sounds/<name>.wav").
///
/// The dungeon scene registers them beside the views (BattleTemplates::Register) and lists them in
/// its catalogue with CatalogueEffects, so that the effect system and SoundManager find them.

#include <array>
#include <string_view>

namespace engine {
class Templates;
}
struct PrefabsAsset;

namespace EffectTemplates {

inline constexpr std::string_view TEXT = "EffectText";
inline constexpr std::string_view DISTORTION_HIT = "EffectDistorsionHit";
/// An enemy's death, and a minion's arrival: wisps rising and a ring of pressure.
inline constexpr std::string_view ENEMY_DEATH = "PTKM2_EnemyDeathGhost_Ground White";
/// Health given back.
inline constexpr std::string_view HEAL = "PTKM3_Hit_Leaves_A_Air_2";
/// A shot or trap striking, a shot's end.
inline constexpr std::string_view HIT_SPLASH = "PTKM4 Hit Paint A (Green)";
/// The hero's footstep.
inline constexpr std::string_view FOOTSTEP = "PTKM4_SmokePuff_Ground_A_2";
/// A thrown weapon glancing off a wall.
inline constexpr std::string_view WEAPON_BOUNCE = "PTK_Hit_C White";

/// A plain particle effect: its template name and the content effect that draws it.
struct ParticleTemplate {
    std::string_view name;
    std::string_view effect;
};
inline constexpr std::array<ParticleTemplate, 4> PARTICLES{{
    {HEAL, "HealLeaves"},
    {HIT_SPLASH, "PaintSplash"},
    {FOOTSTEP, "SmokePuff"},
    {WEAPON_BOUNCE, "HitFlash"},
}};
/// The wisps of ENEMY_DEATH.
inline constexpr std::string_view ENEMY_DEATH_EFFECT = "EnemyDeathGhost";

/// The bullets' flight effects (a bullet's `visualEffect`): each is a lobbed shot whose flying
/// glob trails the content effect of the same name.
inline constexpr std::array<std::string_view, 2> LOBBED{"PuddleFly", "EmberFly"};

/// Every sound the battle plays by name: the fixed ones of the rules and those the configuration
/// names (deaths, enemy steps, weapon throws, pickups).
inline constexpr std::array<std::string_view, 36> SOUNDS{
    "PlayerDamage1", "MonsterDamage", "PlayerItemDrop", "PlayerStep", "PlayerLevelUp", "CoinPickup",
    "AxeThrow",      "CleaverThrow",  "SpearThrow",     "DiscThrow",  "SlimeDeath",    "BatDeath",
    "SpitterDeath",  "BoneDeath",     "BossDeath",      "Spit",       "BoneThrow",     "Splash",
    "BossJump",      "GhoulDeath",    "SkullBurst",     "SkullFuse",  "ArcherDeath",   "ArrowShot",
    "ImpDeath",      "EmberThrow",    "SlugDeath",      "LavaBlob",   "TotemDeath",    "TotemPulse",
    "AshFall",       "HoundDeath",    "GolemDeath",     "RockThrow",  "WitchDeath",    "FlameRing",
};

/// The sounds of the deeper dungeons' cast (the frost hollows and the drowned temple), played
/// by name like those above.
inline constexpr std::array<std::string_view, 27> DEEP_SOUNDS{
    "DrownedAcolyteDeath", "DrownedBrineShot",  "DrownedCallerDeath", "DrownedCrabDeath", "DrownedFlame",
    "DrownedGeyser",       "DrownedGuardDeath", "DrownedLob",         "DrownedMawDeath",  "DrownedNestDeath",
    "DrownedQueenDeath",   "DrownedWhirl",      "DrownedWraithDeath", "FrostArcherDeath", "FrostAura",
    "FrostBloaterDeath",   "FrostBruteDeath",   "FrostBruteLeap",     "FrostGolemDeath",  "FrostGolemSlam",
    "FrostHail",           "FrostIcicle",       "FrostMiteDeath",     "FrostSeerDeath",   "FrostShardBurst",
    "FrostWispDeath",      "FrostWyrmDeath"};

/// Registers every template above.
void RegisterEffects(engine::Templates& templates);

/// Appends the names of the effect templates to the catalogue's effects and those of the sounds
/// to its sounds.
void CatalogueEffects(PrefabsAsset& catalogue);

}  // namespace EffectTemplates
