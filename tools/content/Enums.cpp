#include "content/Enums.h"

#include <string>

namespace content {

std::optional<int> EnumDef::Find(std::string_view member) const {
    for (const EnumMember& m : members)
        if (m.name == member) return m.value;
    return std::nullopt;
}

std::string EnumDef::Choices() const {
    std::string list;
    for (const EnumMember& m : members) {
        if (!list.empty()) list += ", ";
        list += m.name;
    }
    return list;
}

namespace Enums {

const EnumDef ITEM_TYPE{"item type", {{"WEAPON", 0}, {"ARMOR", 1}, {"RING", 2}, {"BOOTS", 3}, {"SCROLL", 4}}};
const EnumDef COLOR_TYPE{"colour", {{"WHITE", 0}, {"GREEN", 1}, {"BLUE", 2}, {"PURPLE", 3}, {"YELLOW", 4}}};
const EnumDef WEAPON_MOVE_TYPE{"weapon move type", {{"ROTATE", 0}, {"DIRECTION", 1}}};
const EnumDef SKU_TYPE{"product type", {{"Consumable", 0}, {"NonConsumable", 1}, {"Subscription", 2}}};
const EnumDef SHOP_ITEM_TYPE{"offer type", {{"GOLD_PACK", 0}, {"START_PACK", 1}, {"TIME_REWARD", 2}}};
const EnumDef CONTROLS_TYPE{"controls", {{"NON_STOP", 0}, {"NORMAL_MOVE_ATTACK", 1}}};
const EnumDef AB_COEF_TYPE{"A/B coefficient",
                           {{"ROOM_ATTACK", 0},
                            {"ROOM_HEALTH", 1},
                            {"ROOM_EXP", 2},
                            {"FLOOR_ATTACK_COEF", 3},
                            {"FLOOR_HEALTH_COEF", 4},
                            {"PLAYER_MOVE_SPEED", 5},
                            {"UPGRADE_WEIGHT", 6},
                            {"UPGRADE_FRAME", 7},
                            {"TUTORIAL_DUNGEON", 8},
                            {"TUTORIAL_REWARD", 9},
                            {"DUNGEONS", 10},
                            {"TUTORIAL", 11},
                            {"ROOM_GOLD", 12},
                            {"JOYSTICK_RADIUS", 13},
                            {"JOYSTICK_DEADZONE", 14},
                            {"PLAYER_MAX_LEVEL", 15},
                            {"MOVE_START_BOOST_SPEED", 16},
                            {"MOVE_START_BOOST_TIME", 17}}};
const EnumDef SYSTEM_LANGUAGE{
    "language",
    {{"Afrikaans", 0},  {"Arabic", 1},         {"Basque", 2},              {"Belarusian", 3},
     {"Bulgarian", 4},  {"Catalan", 5},        {"Chinese", 6},             {"Czech", 7},
     {"Danish", 8},     {"Dutch", 9},          {"English", 10},            {"Estonian", 11},
     {"Faroese", 12},   {"Finnish", 13},       {"French", 14},             {"German", 15},
     {"Greek", 16},     {"Hebrew", 17},        {"Hungarian", 18},          {"Icelandic", 19},
     {"Indonesian", 20}, {"Italian", 21},      {"Japanese", 22},           {"Korean", 23},
     {"Latvian", 24},   {"Lithuanian", 25},    {"Norwegian", 26},          {"Polish", 27},
     {"Portuguese", 28}, {"Romanian", 29},     {"Russian", 30},            {"SerboCroatian", 31},
     {"Slovak", 32},    {"Slovenian", 33},     {"Spanish", 34},            {"Swedish", 35},
     {"Thai", 36},      {"Turkish", 37},       {"Ukrainian", 38},          {"Vietnamese", 39},
     {"ChineseSimplified", 40}, {"ChineseTraditional", 41}, {"Unknown", 42}}};
const EnumDef ENEMY_TYPE{"enemy type", {{"NORMAL", 0}, {"BOSS", 1}}};
const EnumDef ENEMY_GROUP{"enemy group", {{"NONE", 0}, {"GROUND", 1}, {"FLYING", 2}, {"MELEE", 4}, {"RANGE", 8}}};
const EnumDef ENEMY_LOGIC_UPDATE_TYPE{"behaviour order", {{"SEQUENCE", 0}, {"RANDOM", 1}, {"PARALLEL", 2}}};
const EnumDef ENEMY_LOGIC_TYPE{"behaviour",
                               {{"MOVE_TO_PLAYER_PATH", 0},
                                {"MOVE_TO_PLAYER_DIRECTLY", 1},
                                {"DELAY", 2},
                                {"ATTACK", 3},
                                {"RUN_BOUNCE", 4},
                                {"TELEPORT", 5},
                                {"MOVE_TO_RANDOM_PATH", 6},
                                {"SELF_DESTRUCTION", 7},
                                {"JUMP", 8},
                                {"SPAWN", 9}}};
const EnumDef ENEMY_LOGIC_CONDITION_TYPE{
    "behaviour condition",
    {{"ALWAYS", 0}, {"PLAYER_COLLISION", 1}, {"HEALTH", 2}, {"PLAYER_DISTANCE", 3}, {"PLAYER_LOOK", 4}}};
const EnumDef CMP_TYPE{"comparison",
                       {{"EQUAL", 0}, {"LESS", 1}, {"LESS_EQUAL", 2}, {"GREAT", 3}, {"GREAT_EQUAL", 4}}};
const EnumDef ATTACK_TARGET_TYPE{"aim", {{"PLAYER", 0}, {"PLAYER_TO_MOVE", 1}, {"RANDOM", 2}, {"SELF", 3}}};
const EnumDef ATTACK_TYPE{"pattern", {{"SINGLE", 0}, {"SPREAD", 1}, {"ROUND", 2}, {"RANDOM", 3}}};
const EnumDef BULLET_MOVE_TYPE{"bullet move type", {{"DIRECTION", 0}, {"TO_POINT", 1}, {"ZONE", 2}, {"BIND", 3}}};
const EnumDef BULLET_EFFECT_TYPE{"bullet effect", {{"NONE", 0}, {"POISON", 1}, {"FIRE", 2}}};
const EnumDef CONTENT_TYPE{"cell content",
                           {{"NONE", 0},
                            {"PLAYER", 1},
                            {"WALL", 2},
                            {"WATER", 3},
                            {"ENEMY", 4},
                            {"TUTORIAL", 5},
                            {"DOOR", 6},
                            {"TRAP", 7},
                            {"NPC", 8}}};
const EnumDef NPC_LOGIC_TYPE{"NPC logic", {{"ANGEL", 0}}};
const EnumDef DROP_TYPE{"drop type", {{"GOLD", 0}, {"HEAL", 1}, {"ITEM", 2}}};
const EnumDef DROP_ACTIVATE_TYPE{"drop activation", {{"IN_BATTLE", 0}, {"AFTER_BATTLE", 1}}};
const EnumDef UPGRADE_APPLY_TYPE{"apply", {{"ADD", 0}, {"MUL", 1}, {"SET", 2}}};
const EnumDef UPGRADE_SOURCE_TYPE{"upgrade source",
                                  {{"NONE", 0}, {"DUNGEON", 1}, {"ANGEL_FIRST", 2}, {"ANGEL_SECOND", 4}}};
const EnumDef STAT_VIEW_TYPE{"stat view", {{"NUMBER", 0}, {"PERCENT", 1}, {"SECONDS", 2}}};
const EnumDef STAT_TYPE{"stat",
                        {{"MAX_HEALTH", 0},
                         {"AXE_SPEED", 1},
                         {"ATTACK", 3},
                         {"MELEE_DEF", 4},
                         {"RANGE_DEF", 5},
                         {"TRAP_DEF", 6},
                         {"BOUNCE", 7},
                         {"ATTACK_SPEED", 11},
                         {"CRIT_CHANCE", 12},
                         {"LEVEL_UP_HEAL", 13},
                         {"HEART_HEAL", 15},
                         {"HEAL", 16},
                         {"EVADE_CHANCE", 17},
                         {"BERSERK_ATTACK", 18},
                         {"HEALTH_EVADE", 19},
                         {"HEADSHOT_CHANCE", 20},
                         {"ENEMY_BULLET_SPEED", 21},
                         {"START_UPGRADE", 22},
                         {"DEFENSE", 23},
                         {"INVUL_TIME", 24},
                         {"BERSERK_ATTACK_SPEED", 25},
                         {"GOLD_DROP_COEF", 26},
                         {"ITEM_DROP_CHANCE_COEF", 27},
                         {"PLAYER_SPEED", 28},
                         {"PLAYER_SIZE", 29},
                         {"PLAYER_COLLISION_RADIUS", 30},
                         {"MELEE_DMG_REFLECT", 31},
                         {"CRIT_DAMAGE_COEF", 32},
                         {"ENEMY_MELEE_DMG_COEF", 33},
                         {"ENEMY_RANGE_DMG_COEF", 34},
                         {"ENEMY_GROUND_DMG_COEF", 35},
                         {"ENEMY_FLYING_DMG_COEF", 36}}};
const EnumDef UPGRADE_LOGIC_TYPE{"upgrade logic",
                                 {{"NONE", 0},
                                  {"KILL_HEAL", 1},
                                  {"FROST", 4},
                                  {"ADD_WEAPON_45", 32},
                                  {"ADD_WEAPON_90", 64},
                                  {"ADD_WEAPON_180", 128},
                                  {"POISON", 256},
                                  {"WEAPON_SPECTRAL", 512},
                                  {"DOUBLE_SHOT", 1024},
                                  {"FIRE", 2048},
                                  {"SHIELD", 4096},
                                  {"CHAIN", 8192},
                                  {"TIME_STOP", 16384},
                                  {"BOOST", 32768},
                                  {"MULTI_SHOT", 65536},
                                  {"PLAYER_DMG_ENEMY_FREEZE", 131072},
                                  {"ATTACK_AURA", 262144},
                                  {"ENEMY_HP_DOWN_HEADSHOT_UP", 524288},
                                  {"ENEMY_HP_LOW_CRIT_CHANCE_UP", 1048576},
                                  {"SIMILAR_ENEMY_SHOT_ATTACK_UP", 2097152},
                                  {"PLAYER_HP_DOWN_EVADE_CHANCE_UP", 4194304},
                                  {"PLAYER_HP_DOWN_RANGE_DEF_UP", 8388608},
                                  {"PLAYER_HP_DOWN_MELEE_DEF_UP", 16777216},
                                  {"REVIVE_CHANCE", 33554432},
                                  {"FIRST_DMG_ATTACK_UP", 67108864}}};
const EnumDef TUTORIAL_STEP_TYPE{"tutorial step",
                                 {{"HIGHLIGHT", 0},
                                  {"GIVE_GOLD", 1},
                                  {"GIVE_FREE_REVIVE", 2},
                                  {"TIME_PAUSE", 3},
                                  {"REWARD_POPUP", 4},
                                  {"GIVE_LOOT", 5}}};
const EnumDef CONDITION_TYPE{"condition",
                             {{"ALWAYS", 0},
                              {"NEVER", 1},
                              {"SCENE", 2},
                              {"RUN_NUM", 3},
                              {"DUNGEON_INDEX", 4},
                              {"PLAYER_DEATH", 5},
                              {"PLAYER_LEVEL_UP", 6},
                              {"ITEM_MAX_LEVEL", 7},
                              {"TALENT_MAX_LEVEL", 8},
                              {"LOGIC_OR", 9},
                              {"LOGIC_AND", 10},
                              {"HIGHLIGHT_WAIT", 11},
                              {"REWARD_WAIT", 12},
                              {"TUTORIAL_COMPLETED", 13},
                              {"MAIN_MENU_TAB", 14}}};
const EnumDef SCENE_STATE{"scene", {{"NONE", 0}, {"MAIN_MENU", 1}, {"DUNGEON", 2}, {"START", 3}}};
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
