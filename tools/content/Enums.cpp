/*
 * Holds the tables that turn a member's name into the number the game reads. FromLibrary fills
 * most of them from the library's member lists while the program starts, and the last two are
 * written out by hand. Afterwards they are only read: Find looks a name up, and Choices lists the
 * names for the mistake when Find gives nothing.
 */
#include "content/Enums.h"

#include "library/LibraryData.h"
#include "library/SystemLanguage.h"

#include <string>

namespace content {

// Compares names exactly, case included, and goes through them in order, so the first of two equal
// names would win. None is the only sign of an unknown name, since 0 is a valid value.
std::optional<int> EnumDef::Find(std::string_view member) const {
    for (const EnumMember& m : members)
        if (m.name == member) return m.value;
    return std::nullopt;
}

std::string EnumDef::Choices() const {
    std::string list;
    for (const EnumMember& m : members) {
        // The separator goes before each name but the first, so there is no trailing comma, and an
        // empty table gives an empty string.
        if (!list.empty()) list += ", ";
        list += m.name;
    }
    return list;
}

namespace Enums {
namespace {

// The game's own member tables, so that a name is written in one place only.
template <typename E>
EnumDef FromLibrary(std::string_view label) {
    EnumDef type{label, {}};
    // `E{}` only selects the EnumMembers for this enumeration; its value does not matter. The
    // names are kept as views and not copied, so the library's strings must outlive these tables.
    for (const auto& member : EnumMembers(E{}))
        type.members.push_back({member.name, static_cast<int>(member.value)});
    return type;
}

}  // namespace

// The `extern` lines in Enums.h make these constants visible to other files, so a new one needs
// its line there too. They are filled at program start in no fixed order relative to other files:
// a global initialiser elsewhere may take their address but must not read their members.
const EnumDef ITEM_TYPE = FromLibrary<ItemType>("item type");
const EnumDef COLOR_TYPE = FromLibrary<ColorType>("colour");
const EnumDef WEAPON_MOVE_TYPE = FromLibrary<WeaponMoveType>("weapon move type");
const EnumDef SKU_TYPE = FromLibrary<ProductType>("product type");
const EnumDef SHOP_ITEM_TYPE = FromLibrary<ShopItemType>("offer type");
const EnumDef CONTROLS_TYPE = FromLibrary<ControlsType>("controls");
const EnumDef AB_COEF_TYPE = FromLibrary<ABCoefType>("A/B coefficient");
const EnumDef SYSTEM_LANGUAGE = FromLibrary<SystemLanguage>("language");
const EnumDef ENEMY_TYPE = FromLibrary<EnemyType>("enemy type");
const EnumDef ENEMY_GROUP = FromLibrary<EnemyGroup>("enemy group");
const EnumDef ENEMY_LOGIC_UPDATE_TYPE = FromLibrary<EnemyLogicUpdateType>("behaviour order");
const EnumDef ENEMY_LOGIC_TYPE = FromLibrary<EnemyLogicType>("behaviour");
const EnumDef ENEMY_LOGIC_CONDITION_TYPE = FromLibrary<EnemyLogicConditionType>("behaviour condition");
const EnumDef CMP_TYPE = FromLibrary<CmpType>("comparison");
const EnumDef ATTACK_TARGET_TYPE = FromLibrary<AttackTargetType>("aim");
const EnumDef ATTACK_TYPE = FromLibrary<AttackType>("pattern");
const EnumDef BULLET_MOVE_TYPE = FromLibrary<BulletMoveType>("bullet move type");
const EnumDef BULLET_EFFECT_TYPE = FromLibrary<BulletEffectType>("bullet effect");
const EnumDef CONTENT_TYPE = FromLibrary<ContentType>("cell content");
const EnumDef NPC_LOGIC_TYPE = FromLibrary<NpcLogicType>("NPC logic");
const EnumDef DROP_TYPE = FromLibrary<DropType>("drop type");
const EnumDef DROP_ACTIVATE_TYPE = FromLibrary<DropActivateType>("drop activation");
const EnumDef UPGRADE_APPLY_TYPE = FromLibrary<UpgradeApplyType>("apply");
const EnumDef UPGRADE_SOURCE_TYPE = FromLibrary<UpgradeSourceType>("upgrade source");
const EnumDef STAT_VIEW_TYPE = FromLibrary<StatViewType>("stat view");
const EnumDef STAT_TYPE = FromLibrary<StatType>("stat");
const EnumDef UPGRADE_LOGIC_TYPE = FromLibrary<UpgradeLogicType>("upgrade logic");
const EnumDef TUTORIAL_STEP_TYPE = FromLibrary<TutorialStepType>("tutorial step");
const EnumDef CONDITION_TYPE = FromLibrary<ConditionType>("condition");
// The application's scene states and main menu tabs, as tutorial conditions compare them. They
// belong to the game's state, which the library does not declare.
const EnumDef SCENE_STATE{"scene", {{"NONE", 0}, {"MAIN_MENU", 1}, {"DUNGEON", 2}, {"START", 3}}};
// Values are not positions: "Cheats" comes seventh but gives 10. The names are in mixed case here,
// so "Shop" is found and "SHOP" is not.
const EnumDef MAIN_MENU_TAB{"main menu tab",
                            {{"None", 0},
                             {"Shop", 1},
                             {"Equipment", 2},
                             {"World", 3},
                             {"Talents", 4},
                             {"Settings", 5},
                             {"Cheats", 10}}};

}  // namespace Enums
}  // namespace content
