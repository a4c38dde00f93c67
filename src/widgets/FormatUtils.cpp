/*
 * Turns library values into label text in three layers: single numbers by view type, a number with
 * its green gain, and whole module lists. Both module functions share the walk in Lines and differ
 * only in the callback that writes each value. Words come from the localization table through keys
 * built from enum names, so renaming an enum member also changes the key that is looked up.
 */
#include "widgets/FormatUtils.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>

namespace FormatUtils {
namespace {

// The space before the plus sits inside the tag, so a gain can be appended directly: 15 with a
// gain of 5 reads "15 +5".
constexpr const char* GAIN_OPEN = "<color=#00FF00> +";
constexpr const char* GAIN_CLOSE = "</color>";
constexpr float PERCENT = 100.0f;

template <typename E>
std::string LowerName(E value) {
    // A value without a name gives an empty string, and the lookup then uses a key such as
    // "str__stat".
    std::string name(EnumName(value).value_or(""));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

/// To the hundredth, halves away from zero, without trailing zeros or a trailing point.
std::string Hundredths(float val) {
    double rounded = std::round(static_cast<double>(val) * 100.0) / 100.0;
    // Two decimals are always written, so stripping zeros stops at the point at the latest: "1.50"
    // becomes "1.5", and "100.00" becomes "100." and then "100".
    std::string text = fmt::format("{:.2f}", rounded);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to minus zero and would otherwise keep its sign.
    if (text == "-0") text = "0";
    return text;
}

/// The module's value k (0, 1, 2) at a level; the sign is dropped.
float ValueAt(const LibUpgradeLevelModule& module, int k, int level) {
    const std::array<float, 3> start{module.startValue1, module.startValue2, module.startValue3};
    const std::array<float, 3> step{module.levelValue1, module.levelValue2, module.levelValue3};
    std::size_t i = static_cast<std::size_t>(k);
    // Levels count from 1, so level 1 is the bare start value. The sign goes after the sum: start
    // -10 and step -5 give 15 at level 2.
    return std::fabs(start[i] + step[i] * static_cast<float>(level - 1));
}

/// Walks the shown modules; `value` turns (module, k, view) into the text of value k.
template <typename ValueText>
std::string Lines(const LibLocalization& localization, const LibList<LibUpgradeLevelModule>& modules,
                  ValueText value) {
    std::string text;
    // A flag rather than an index, since hidden modules are skipped: a hidden first module must
    // not leave a leading line break.
    bool first = true;
    for (const LibUpgradeLevelModule& module : LibEntries(modules)) {
        if (!module.view) continue;
        if (!first) text += '\n';
        first = false;
        // A stat module shows only its first value, under the stat's name; other types hand all
        // three to their pattern, which may use fewer.
        if (module.type == UpgradeType::STAT) {
            text += StatNameString(localization, module.statType) + ": " + value(module, 0, module.statView);
        } else {
            text += FillPattern(LogicTextString(localization, module.logicType),
                                {value(module, 0, module.logicView1), value(module, 1, module.logicView2),
                                 value(module, 2, module.logicView3)});
        }
    }
    return text;
}

}  // namespace

std::string Localized(const LibLocalization& localization, std::string_view key) {
    return localization.GetString(key).value_or(std::string());
}

// Works in a single pass and never rescans inserted text, so braces inside an argument survive.
// The pattern "{1} in {0}" with "5" and "20" gives "20 in 5".
std::string FillPattern(const std::string& pattern, const std::array<std::string, 3>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '2') {
            text += arguments[static_cast<std::size_t>(pattern[i + 1] - '0')];
            // Together with the loop's own step this moves past the closing brace.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string FormatValue(const LibLocalization& localization, float val, StatViewType view) {
    switch (view) {
        case StatViewType::NUMBER:
            return std::to_string(engine::RoundHalfEven(val));
        case StatViewType::PERCENT:
            return std::to_string(engine::RoundHalfEven(val * PERCENT)) + "%";
        case StatViewType::SECONDS:
            return Hundredths(val) + " " + Localized(localization, "str_sec");
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return {};
}

std::string StatNameString(const LibLocalization& localization, StatType stat) {
    return Localized(localization, "str_" + LowerName(stat) + "_stat");
}

std::string LogicTextString(const LibLocalization& localization, UpgradeLogicType logic) {
    return Localized(localization, "str_" + LowerName(logic) + "_logic");
}

std::string FormatStatChange(const LibLocalization& localization, float cur, float next, StatViewType view) {
    std::string text = FormatValue(localization, cur, view);
    // The gain is rounded apart from the current value: as NUMBER, 1.4 to 3 shows 1 and +2, from a
    // difference of 1.6.
    if (next != cur) text += GAIN_OPEN + FormatValue(localization, next - cur, view) + GAIN_CLOSE;
    return text;
}

std::string FormatStat(const LibLocalization& localization, float cur, StatViewType view) {
    return GAIN_OPEN + FormatValue(localization, cur, view) + GAIN_CLOSE;
}

std::string ModuleParametersFormat(const LibLocalization& localization,
                                   const LibList<LibUpgradeLevelModule>& modules, int level) {
    return Lines(localization, modules, [&](const LibUpgradeLevelModule& module, int k, StatViewType view) {
        return FormatStat(localization, ValueAt(module, k, level), view);
    });
}

std::string ModuleParametersFormatChange(const LibLocalization& localization,
                                         const LibList<LibUpgradeLevelModule>& modules, int level,
                                         int maxLevel) {
    return Lines(localization, modules, [&](const LibUpgradeLevelModule& module, int k, StatViewType view) {
        float cur = ValueAt(module, k, level);
        // At maxLevel next equals cur, which makes FormatStatChange leave out the gain. Below it,
        // start 10 and step 5 at level 2 give 15 and a gain of 5.
        float next = level == maxLevel ? cur : ValueAt(module, k, level + 1);
        return FormatStatChange(localization, cur, next, view);
    });
}

}  // namespace FormatUtils
