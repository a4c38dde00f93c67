#pragma once
/// The enumerations a designer names in content files, with the numbers the game reads.
/// Content gives members by name only; the compiler refuses a name that is no member.

#include <optional>
#include <string_view>
#include <vector>

namespace content {

struct EnumMember {
    std::string_view name;
    int value;
};

struct EnumDef {
    std::string_view name;  // as shown in mistakes
    std::vector<EnumMember> members;

    std::optional<int> Find(std::string_view member) const;
    /// "A, B, C" for a mistake that lists what would have been accepted.
    std::string Choices() const;
};

namespace Enums {
extern const EnumDef ITEM_TYPE;
extern const EnumDef COLOR_TYPE;
extern const EnumDef WEAPON_MOVE_TYPE;
extern const EnumDef SKU_TYPE;
extern const EnumDef SHOP_ITEM_TYPE;
extern const EnumDef CONTROLS_TYPE;
extern const EnumDef AB_COEF_TYPE;
extern const EnumDef SYSTEM_LANGUAGE;
extern const EnumDef ENEMY_TYPE;
extern const EnumDef ENEMY_GROUP;  // bit set
extern const EnumDef ENEMY_LOGIC_UPDATE_TYPE;
extern const EnumDef ENEMY_LOGIC_TYPE;
extern const EnumDef ENEMY_LOGIC_CONDITION_TYPE;
extern const EnumDef CMP_TYPE;
extern const EnumDef ATTACK_TARGET_TYPE;
extern const EnumDef ATTACK_TYPE;
extern const EnumDef BULLET_MOVE_TYPE;
extern const EnumDef BULLET_EFFECT_TYPE;
extern const EnumDef CONTENT_TYPE;
extern const EnumDef NPC_LOGIC_TYPE;
extern const EnumDef DROP_TYPE;
extern const EnumDef DROP_ACTIVATE_TYPE;
extern const EnumDef UPGRADE_APPLY_TYPE;
extern const EnumDef UPGRADE_SOURCE_TYPE;  // bit set
extern const EnumDef STAT_VIEW_TYPE;
extern const EnumDef STAT_TYPE;
extern const EnumDef UPGRADE_LOGIC_TYPE;  // bit set
extern const EnumDef TUTORIAL_STEP_TYPE;
extern const EnumDef CONDITION_TYPE;
extern const EnumDef SCENE_STATE;
extern const EnumDef MAIN_MENU_TAB;
}  // namespace Enums

}  // namespace content
