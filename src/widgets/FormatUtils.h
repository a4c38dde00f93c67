#pragma once
/// Texts of stat values and of the level modules of items and talents, as coloured rich text for
/// the UI's labels. Numbers are written with a point as the decimal separator, whatever the locale.

#include "library/LocalizationRecords.h"
#include "library/UpgradeRecords.h"

#include <array>
#include <string>

namespace FormatUtils {

/// The key's string in the language, empty when the table lacks it.
std::string Localized(const LibLocalization& localization, std::string_view key);
/// The pattern with {0}, {1} and {2} replaced by the arguments; other braces stay as written.
std::string FillPattern(const std::string& pattern, const std::array<std::string, 3>& arguments);

/// NUMBER: the nearest integer (halves to even); PERCENT: the same of val × 100 followed by "%";
/// SECONDS: val to the hundredth without trailing zeros, a space and the localized "str_sec".
std::string FormatValue(const LibLocalization& localization, float val, StatViewType view);
/// The localized "str_<stat>_stat", the member name in lower case.
std::string StatNameString(const LibLocalization& localization, StatType stat);
/// The localized "str_<logic>_logic": a pattern with the placeholders {0}, {1} and {2}.
std::string LogicTextString(const LibLocalization& localization, UpgradeLogicType logic);
/// The current value, followed by the green gain when next differs from it.
std::string FormatStatChange(const LibLocalization& localization, float cur, float next, StatViewType view);
/// The value as a green gain.
std::string FormatStat(const LibLocalization& localization, float cur, StatViewType view);
/// One line for every shown module at `level`, joined by line breaks.
std::string ModuleParametersFormat(const LibLocalization& localization,
                                   const LibList<LibUpgradeLevelModule>& modules, int level);
/// The same lines with the gain that level + 1 brings; none at maxLevel.
std::string ModuleParametersFormatChange(const LibLocalization& localization,
                                         const LibList<LibUpgradeLevelModule>& modules, int level,
                                         int maxLevel);

}  // namespace FormatUtils
