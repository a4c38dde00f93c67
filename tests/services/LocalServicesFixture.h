#pragma once
// The boot scene's service objects with the local stand-ins, over the fixture's data folder, and
// the readers of the files they leave there.

#include "ServicesFixture.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/IapManager.h"
#include "services/NotificationsManager.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalServices.h"
#include "services/local/LocalStore.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

namespace services_testing {

class LocalServicesTest : public ServicesTest {
public:
    LocalServicesTest() { Boot(); }

    /// The service objects, configured before they are created; again after a restart.
    LocalServices& Boot(const std::function<void(LocalServices&)>& configure = {}) {
        services.emplace(AddLocalServices(boot(), configure));
        host = &boot().CreateRoot("Bootstrap").AddBehaviour<Host>();
        return *services;
    }
    /// A new program over the same data folder: a new world, a new boot scene, no purchases in
    /// the game's state.
    LocalServices& Restart(const std::function<void(LocalServices&)>& configure = {}) {
        services.reset();
        ForgetPurchases();
        Start();
        return Boot(configure);
    }

    /// Each line of the analytics journal.
    std::vector<nlohmann::json> JournalLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream text(ReadData(LocalAnalytics::JOURNAL_FILE));
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    nlohmann::json DataJson(const char* file) const { return nlohmann::json::parse(ReadData(file)); }

    AnalyticsManager& analytics() { return services->analytics; }
    IapManager& iap() { return services->iap; }
    AdsManager& ads() { return services->ads; }
    LocalStore& store() { return services->localStore; }

    std::optional<LocalServices> services;
    Host* host = nullptr;
};

}  // namespace services_testing
