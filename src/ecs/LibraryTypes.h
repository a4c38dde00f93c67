#pragma once
/// The configuration records and enumerations that components hold, declared only: components
/// refer to library records by `const Lib...*` (the library lives for the whole program) and to
/// the loaded documents by shared_ptr, so the contexts compile without the library's headers.
/// The enumerations are scoped with int as their underlying type, as the library declares them.

struct LibraryData;
struct LibAbGroup;
struct LibBullet;
struct LibDrop;
struct LibDungeon;
struct LibEnemy;
struct LibEnemyLogic;
struct LibItem;
struct LibLanguages;
struct LibLocalization;
struct LibNpc;
struct LibPlayer;
struct LibShopItem;
struct LibTalent;
struct LibUpgrade;
struct LibWeapon;

enum class ColorType : int;
enum class EnemyLogicUpdateType : int;
enum class SystemLanguage : int;
enum class UpgradeLogicType : int;
