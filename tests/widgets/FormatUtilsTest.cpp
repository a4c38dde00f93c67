/*
 * Checks how numbers, stats and logic effects become the text shown to the player. Small helpers
 * build a localization table and lists of upgrade modules in memory, and the tests compare whole
 * strings, colour tags and spaces included. A module's value at a level is its start value plus
 * its step for each level above the first.
 */
#include "widgets/FormatUtils.h"

#include "library/StringHash.h"

#include <gtest/gtest.h>

namespace {

LibLocalization Table(std::initializer_list<std::pair<const char*, const char*>> entries) {
    LibLocalization table;
    for (auto [key, text] : entries) table.strs->push_back(LibLocalizationStr{key, StringHash(key), text});
    return table;
}

// The last pattern has no spaces before its placeholders, so the results show exactly what is
// filled in. MELEE_DEF is left out on purpose of the last test, which needs a stat without a name.
const LibLocalization TEXTS = Table({{"str_sec", "sec"},
                                     {"str_max_health_stat", "Health"},
                                     {"str_attack_stat", "Attack"},
                                     {"str_fire_logic", "Burns for{0} over{2}"}});

LibUpgradeLevelModule Stat(StatType stat, StatViewType view, float start, float step, bool shown = true) {
    LibUpgradeLevelModule module;
    module.type = UpgradeType::STAT;
    module.statType = stat;
    module.statView = view;
    module.startValue1 = start;
    module.levelValue1 = step;
    module.view = shown;
    return module;
}

LibList<LibUpgradeLevelModule> Modules(std::initializer_list<LibUpgradeLevelModule> modules) {
    LibList<LibUpgradeLevelModule> list{std::in_place};
    for (const auto& module : modules) list->push_back(module);
    return list;
}

}  // namespace

TEST(FormatUtilsTest, ValuesRoundHalvesToEvenAndSecondsDropTrailingZeros) {
    struct Case {
        float value;
        StatViewType view;
        const char* text;
    };
    // 2.5, 3.5 and 0.125 are exact in binary, so they are true ties: 2.5 gives 2, 3.5 gives 4 and
    // 12.5% gives 12%. Seconds keep at most two decimals, and a view outside the known ones gives
    // empty text.
    for (const Case& c :
         {Case{2.5f, StatViewType::NUMBER, "2"}, Case{3.5f, StatViewType::NUMBER, "4"},
          Case{0.125f, StatViewType::PERCENT, "12%"}, Case{1.5f, StatViewType::SECONDS, "1.5 sec"},
          Case{2.0f, StatViewType::SECONDS, "2 sec"}, Case{0.333f, StatViewType::SECONDS, "0.33 sec"},
          Case{1.0f, static_cast<StatViewType>(7), ""}}) {
        EXPECT_EQ(FormatUtils::FormatValue(TEXTS, c.value, c.view), c.text) << c.value;
    }
}

TEST(FormatUtilsTest, StatLineDropsTheSignAndShowsTheGainOfTheNextLevel) {
    auto modules = Modules({Stat(StatType::MAX_HEALTH, StatViewType::PERCENT, -0.1f, -0.05f)});
    // Level 3 is two steps above the first: -0.1 - 2 × 0.05 = -0.2, shown as 20% without its
    // minus.
    EXPECT_EQ(FormatUtils::ModuleParametersFormat(TEXTS, modules, 3), "Health: <color=#00FF00> +20%</color>");
    // The last argument is a ceiling and not a target: the gain is that of level 4 alone, 25% less
    // 20%. At the ceiling, as below, no gain is shown.
    EXPECT_EQ(FormatUtils::ModuleParametersFormatChange(TEXTS, modules, 3, 5),
              "Health: 20%<color=#00FF00> +5%</color>");
    EXPECT_EQ(FormatUtils::ModuleParametersFormatChange(TEXTS, modules, 5, 5), "Health: 30%");
}

TEST(FormatUtilsTest, HiddenModulesGiveNoLineAndNoLineBreak) {
    auto a = Stat(StatType::ATTACK, StatViewType::NUMBER, 10, 0);
    // Placed between two visible modules, where a line break added for each module would leave an
    // empty line.
    auto hidden = Stat(StatType::MAX_HEALTH, StatViewType::NUMBER, 5, 0, false);
    auto b = Stat(StatType::MAX_HEALTH, StatViewType::NUMBER, 7, 0);
    const std::string lineA = "Attack: <color=#00FF00> +10</color>";
    const std::string lineB = "Health: <color=#00FF00> +7</color>";
    EXPECT_EQ(FormatUtils::ModuleParametersFormat(TEXTS, Modules({a, hidden, b}), 1), lineA + "\n" + lineB);
    EXPECT_EQ(FormatUtils::ModuleParametersFormat(TEXTS, Modules({a, hidden}), 1), lineA);
    EXPECT_EQ(FormatUtils::ModuleParametersFormat(TEXTS, Modules({hidden}), 1), "");
    EXPECT_EQ(FormatUtils::ModuleParametersFormat(TEXTS, Modules({}), 1), "");
}

TEST(FormatUtilsTest, LogicLineFillsItsPatternAndAMissingStatNameLeavesTheColon) {
    LibUpgradeLevelModule fire;
    fire.type = UpgradeType::LOGIC;
    fire.logicType = UpgradeLogicType::FIRE;
    fire.view = true;
    fire.logicView3 = StatViewType::SECONDS;
    // At level 2 the first value is 4 + 1 = 5 and gains 1 more at level 3. The third value is
    // given no step here, so it stays at 1.5 and shows no gain.
    fire.startValue1 = 4;
    fire.levelValue1 = 1;
    fire.startValue3 = 1.5f;
    EXPECT_EQ(FormatUtils::ModuleParametersFormatChange(TEXTS, Modules({fire}), 2, 3),
              "Burns for5<color=#00FF00> +1</color> over1.5 sec");
    EXPECT_EQ(FormatUtils::ModuleParametersFormat(
                  TEXTS, Modules({Stat(StatType::MELEE_DEF, StatViewType::NUMBER, 1, 0)}), 1),
              ": <color=#00FF00> +1</color>");
}
