/*
 * Both kinds of upgrade pass through one helper, which asks for the manager on each call, logs the
 * event and then decides about the token.
 */
#include "profile/ProfileAnalytics.h"

#include "services/AnalyticsManager.h"

namespace {

void Upgraded(std::string_view event, std::string_view subject, const std::string& name, int level,
              std::string_view token) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    analytics->LogEvent(event, PropertyMap{{std::string(subject), name}, {"Level", level}});
    // The test is for equality: reaching level 10 sends the token, while levels 9 and 11 send the
    // event alone.
    if (level == ProfileAnalytics::TOKEN_LEVEL) analytics->ATrackEvent(token);
}

}  // namespace

namespace ProfileAnalytics {

void ItemUpgraded(const std::string& name, int level) {
    Upgraded("Upgrade item", "Item", name, level, AnalyticsManager::Prog_5);
}

void TalentUpgraded(const std::string& name, int level) {
    Upgraded("Upgrade talent", "Talent", name, level, AnalyticsManager::Prog_6);
}

void TookTimeReward() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent("Take time reward", PropertyMap{});
}

}  // namespace ProfileAnalytics
