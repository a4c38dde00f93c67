/*
 * Lets a test play both sides of a service: a manager's call arrives through the interface and
 * leaves a journal line, a saved copy of its arguments, or both, and the test then gives the
 * service's reply through the saved listener or callback. No fake calls back on its own, so a
 * result reaches a manager only when the test sends it. The listeners and the ready callback are
 * filled in by the matching start call and are empty before it. Each fake refers to a journal
 * owned by the test, which must be declared before the fakes and outlive them. Expected strings in
 * the tests match these formats character for character.
 */
#pragma once
// Fakes of the service interfaces that write every call into one shared journal, as
// "<service> <call> <arguments>", so a test reads the order in which the services heard it.
// Header-only, so the tests of the layers that report to analytics can use them too.

#include "services/AdService.h"
#include "services/AnalyticsServices.h"
#include "services/NotificationService.h"
#include "services/StoreService.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services_testing {

using Journal = std::vector<std::string>;

// Strings are put in quotes and everything else is printed by fmt, so the text '3' and the number
// 3 differ in the journal, and a bool reads true or false.
inline std::string Describe(const PropertyValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            // The choice has to be made at compile time, because the concatenation does not
            // compile for a number or a bool. The decay strips const and the reference, without
            // which the comparison with std::string would not match.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return "'" + held + "'";
            else
                return fmt::format("{}", held);
        },
        value.value());
}

/// "{Num=1, First=true}", or "-" for none.
inline std::string Describe(const PropertyMap* properties) {
    // A null map and an empty one stay distinguishable: "-" for the first, "{}" for the second.
    if (!properties) return "-";
    std::string text = "{";
    for (const Property& property : *properties) {
        // The opening brace alone has size 1, so the separator is skipped before the first
        // property: two of them give "{a=1, b=2}".
        if (text.size() > 1) text += ", ";
        text += property.key + "=" + Describe(property.value);
    }
    return text + "}";
}

/// All five analytics services. The social service's ready callback and the install
/// attribution's listener are kept for the test to use.
class FakeAnalytics final : public IProductAnalytics,
                            public IEngineAnalytics,
                            public ISocialService,
                            public IInstallAttribution,
                            public IEventAttribution {
public:
    explicit FakeAnalytics(Journal& journal) : _journal(journal) {}

    // The one object converts to a different interface for each field. It has to stay alive for as
    // long as a manager uses the result.
    AnalyticsServices services() {
        return {.product = this, .engine = this, .social = this, .install = this, .attribution = this};
    }

    void Initialize(const IProductAnalytics::Options& options) override {
        // Kept whole, because the journal line leaves out the API key and a test may want to check
        // it.
        productOptions = options;
        Write(fmt::format("product init logging={} sessions={}", options.logging, options.sessionEvents));
    }
    void LogEvent(std::string_view name, const PropertyMap* properties) override {
        Write(fmt::format("product event {} {}", name, Describe(properties)));
    }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        Write(fmt::format("product userProperty {}='{}'", key, value));
    }
    void SetUserProperties(const PropertyMap& properties) override {
        Write(fmt::format("product userProperties {}", Describe(&properties)));
    }
    void LogRevenue(std::string_view productId, int quantity, double price) override {
        // fmt prints a double in the shortest form that reads back the same, so 4.99 appears as
        // 4.99 with no trailing digits.
        Write(fmt::format("product revenue {} x{} {}", productId, quantity, price));
    }

    void CustomEvent(std::string_view name, const PropertyMap* properties) override {
        Write(fmt::format("engine event {} {}", name, Describe(properties)));
    }
    void Transaction(std::string_view productId, double price, std::string_view currency) override {
        Write(fmt::format("engine transaction {} {} {}", productId, price, currency));
    }

    void Initialize(std::function<void()> ready) override {
        // The callback is stored and not called, which keeps the start-up waiting until the test
        // calls socialReady. Calling it before this point would throw, since an empty
        // std::function has no target.
        socialReady = std::move(ready);
        Write("social init");
    }
    void LogAppEvent(std::string_view name, const PropertyMap* properties) override {
        Write(fmt::format("social event {} {}", name, Describe(properties)));
    }
    void LogPurchase(double price, std::string_view currency) override {
        Write(fmt::format("social purchase {} {}", price, currency));
    }

    void Start(const IInstallAttribution::Options& options,
               engine::Weak<IAttributionListener> listener) override {
        installOptions = options;
        // Kept for tests to compare with the object they passed; the fake itself sends no
        // conversion data.
        attributionListener = listener;
        Write(fmt::format("install start debug={} sandbox={}", options.debug, options.sandbox));
    }

    void TrackEvent(std::string_view token) override { Write(fmt::format("attribution event {}", token)); }
    // Shares the "attribution event" prefix with TrackEvent; the three extra fields after the
    // token tell a revenue from a plain event.
    void TrackRevenue(std::string_view token, double revenue, std::string_view currency,
                      std::string_view transactionId) override {
        Write(fmt::format("attribution event {} {} {} {}", token, revenue, currency, transactionId));
    }

    IProductAnalytics::Options productOptions;
    IInstallAttribution::Options installOptions;
    std::function<void()> socialReady;
    engine::Weak<IAttributionListener> attributionListener;

private:
    void Write(std::string line) { _journal.push_back(std::move(line)); }
    // A reference, so the lines of several fakes land in one list in the order of the calls.
    Journal& _journal;
};

/// An ad service that records; the test plays the service's answers on its listener.
class FakeAds final : public IAdService {
public:
    explicit FakeAds(Journal& journal) : _journal(journal) {}
    void Initialize(std::string gameId, bool testMode, engine::Weak<IAdListener> heard) override {
        // The reference is weak, so the fake does not keep the manager alive.
        listener = heard;
        _journal.push_back(fmt::format("ads init {} test={}", gameId, testMode));
    }
    // One flag answers for every placement.
    bool IsReady(std::string_view) const override { return ready; }
    // Neither looks at ready nor reports a result. The test decides what happens next by calling
    // OnAdStarted, OnAdError or OnAdFinished on the listener.
    void Show(std::string_view placement) override {
        _journal.push_back(fmt::format("ads show {}", placement));
    }

    bool ready = true;
    engine::Weak<IAdListener> listener;

private:
    Journal& _journal;
};

/// A store that records; it knows the products it is given, and the test plays its answers.
class FakeStore final : public IStoreService {
public:
    explicit FakeStore(Journal& journal) : _journal(journal) {}
    void Initialize(std::vector<ProductDefinition> products, engine::Weak<IStoreListener> heard) override {
        declared = std::move(products);
        listener = heard;
        _journal.push_back("store init");
    }
    // Searches the products the test put in known, not those the manager declared, so a product
    // can be declared and still be missing from the store. The pointer leads into the vector and
    // is valid until known changes; an unknown id gives null.
    const StoreProduct* FindProduct(std::string_view productId) const override {
        for (const StoreProduct& product : known) {
            if (product.id == productId) return &product;
        }
        return nullptr;
    }
    void Purchase(std::string_view productId) override {
        _journal.push_back(fmt::format("store purchase {}", productId));
    }
    // Succeeds for any id, known or not. The journal text differs from that of ConfirmTransaction,
    // so a test can tell which way a purchase was confirmed.
    bool Confirm(std::string_view productId) override {
        _journal.push_back(fmt::format("store confirm {}", productId));
        return true;
    }
    bool ConfirmTransaction(std::string_view transactionId) override {
        _journal.push_back(fmt::format("store confirm transaction {}", transactionId));
        return true;
    }

    // What the manager asked for at Initialize, in the order it was passed.
    std::vector<ProductDefinition> declared;
    // What the store admits to having. It starts empty, and the test fills it.
    std::vector<StoreProduct> known;
    engine::Weak<IStoreListener> listener;

private:
    Journal& _journal;
};

// Keeps full copies of channels and notifications beside the journal, because the lines show just
// a channel's id or a notification's fire time.
class FakeNotifications final : public INotificationService {
public:
    explicit FakeNotifications(Journal& journal) : _journal(journal) {}
    void Initialize() override { _journal.push_back("notifications init"); }
    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
        _journal.push_back(fmt::format("notifications channel {}", channel.id));
    }
    void CancelAll() override { _journal.push_back("notifications cancel all"); }
    void Schedule(const LocalNotification& notification) override {
        scheduled.push_back(notification);
        _journal.push_back(
            fmt::format("notifications schedule {}", engine::FormatIsoTicks(notification.fireTime)));
    }

    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;

private:
    Journal& _journal;
};

}  // namespace services_testing
