#pragma once
/// Receives the install attribution service's reports: the install's conversion data goes to
/// analytics as an event (once, and only during the first launch) and as user properties; a
/// generated store link is opened.

#include "engine/scene/Behaviour.h"
#include "services/AnalyticsServices.h"

#include <functional>
#include <string>
#include <string_view>

class AttributionCallbacks final : public engine::Behaviour, public IAttributionListener {
public:
    /// Opens a link with the platform; a setting, since only the application shell reaches the
    /// platform. Unset, links are logged and left.
    std::function<void(std::string_view url)> openUrl;

    /// Set once the conversion data has gone out as an event: at most once a program run.
    bool sended = false;

    void OnConversionData(std::string_view json) override;
    void OnStoreLink(std::string_view url) override;
};
