#include "profile/ProfileAnalytics.h"

#include "engine/core/Log.h"

namespace ProfileAnalytics {

void Upgraded(const std::string& event, const std::string& subject, const std::string& name, int level,
              std::string_view token) {
    engine::Log::Debug("{}: {} {} level {}", event, subject, name, level);
    if (level == TOKEN_LEVEL) engine::Log::Debug("token {}", token);
}

void TookTimeReward() {
    engine::Log::Debug("Take time reward");
}

}  // namespace ProfileAnalytics
