#pragma once
/// What the profile rules tell analytics: one place for the upgrade events of items and talents,
/// which share their shape, and the timed reward's take.

#include <string>
#include <string_view>

namespace ProfileAnalytics {

/// Level at which an upgrade also sends its attribution token.
constexpr int TOKEN_LEVEL = 10;

/// The event with {subject: name, "Level": level}; at TOKEN_LEVEL also the attribution token.
void Upgraded(const std::string& event, const std::string& subject, const std::string& name, int level,
              std::string_view token);
void TookTimeReward();

}  // namespace ProfileAnalytics
