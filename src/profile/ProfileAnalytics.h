#pragma once
/// What the profile rules tell analytics. Item and talent upgrades share one shape: the event
/// with the upgraded thing's name and its new level, and, when that level is TOKEN_LEVEL, an
/// attribution token of their own. Nothing is sent while there is no analytics manager.

#include <string>

namespace ProfileAnalytics {

constexpr int TOKEN_LEVEL = 10;

/// "Upgrade item" with "Item" and "Level"; token Prog_5 at TOKEN_LEVEL.
void ItemUpgraded(const std::string& name, int level);
/// "Upgrade talent" with "Talent" and "Level"; token Prog_6 at TOKEN_LEVEL.
void TalentUpgraded(const std::string& name, int level);
/// "Take time reward", with an empty property map.
void TookTimeReward();

}  // namespace ProfileAnalytics
