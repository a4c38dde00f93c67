/*
 * Turns calls to five analytics interfaces into JSON lines in one shared journal. Each service
 * object builds its line with AnalyticsJournal::Line, adds its fields and hands it to the owner's
 * Write, which opens the journal on first use. The two calls that answer their caller, the social
 * Initialize and the install Start, also post a callback through the owner's queue. The services
 * hold a reference to the owner and no state of their own, so they live exactly as long as it
 * does.
 */
#include "services/local/LocalAnalytics.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/local/DataFiles.h"

namespace {

using Json = nlohmann::ordered_json;

// The shared shape of the three services' named events. Null properties leave the "properties" key
// out altogether, while an empty map still writes it.
Json Event(std::string_view service, std::string_view name, const PropertyMap* properties) {
    Json line = AnalyticsJournal::Line(service, "event");
    line["name"] = name;
    if (properties) line["properties"] = AnalyticsJournal::Json(*properties);
    return line;
}

}  // namespace

// ---- product ----------------------------------------------------------------------------------

void LocalProductAnalytics::Initialize(const Options& options) {
    Json line = AnalyticsJournal::Line("product", "init");
    line["logging"] = options.logging;
    line["sessionEvents"] = options.sessionEvents;
    _owner.Write(line);
}

void LocalProductAnalytics::LogEvent(std::string_view name, const PropertyMap* properties) {
    _owner.Write(Event("product", name, properties));
}

void LocalProductAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    Json line = AnalyticsJournal::Line("product", "userProperty");
    line["key"] = key;
    line["value"] = value;
    _owner.Write(line);
}

void LocalProductAnalytics::SetUserProperties(const PropertyMap& properties) {
    Json line = AnalyticsJournal::Line("product", "userProperties");
    line["properties"] = AnalyticsJournal::Json(properties);
    _owner.Write(line);
}

// The price goes in as given, next to the quantity; no total is worked out here.
void LocalProductAnalytics::LogRevenue(std::string_view productId, int quantity, double price) {
    Json line = AnalyticsJournal::Line("product", "revenue");
    line["product"] = productId;
    line["quantity"] = quantity;
    line["price"] = price;
    _owner.Write(line);
}

// ---- engine -----------------------------------------------------------------------------------

void LocalEngineAnalytics::CustomEvent(std::string_view name, const PropertyMap* properties) {
    _owner.Write(Event("engine", name, properties));
}

void LocalEngineAnalytics::Transaction(std::string_view productId, double price, std::string_view currency) {
    Json line = AnalyticsJournal::Line("engine", "transaction");
    line["product"] = productId;
    line["price"] = price;
    line["currency"] = currency;
    _owner.Write(line);
}

// ---- social -----------------------------------------------------------------------------------

void LocalSocialService::Initialize(std::function<void()> ready) {
    _owner.Write(AnalyticsJournal::Line("social", "init"));
    // Posted after the line is written, so the journal has the "init" line before anything that
    // ready sets off.
    _owner.Post(std::move(ready));
}

void LocalSocialService::LogAppEvent(std::string_view name, const PropertyMap* properties) {
    _owner.Write(Event("social", name, properties));
}

void LocalSocialService::LogPurchase(double price, std::string_view currency) {
    Json line = AnalyticsJournal::Line("social", "purchase");
    line["price"] = price;
    line["currency"] = currency;
    _owner.Write(line);
}

// ---- install attribution ------------------------------------------------------------------------

void LocalInstallAttribution::Start(const Options& options, engine::Weak<IAttributionListener> listener) {
    Json line = AnalyticsJournal::Line("install", "start");
    line["debug"] = options.debug;
    line["sandbox"] = options.sandbox;
    _owner.Write(line);
    // The conversion data is copied now, so a later change to the setting does not alter what this
    // start reports. The listener is held weakly and skipped if it is gone by the time of
    // delivery.
    _owner.Post([listener, data = _owner.conversionData] {
        if (IAttributionListener* alive = listener.get()) alive->OnConversionData(data);
    });
}

// ---- event attribution --------------------------------------------------------------------------

void LocalEventAttribution::TrackEvent(std::string_view token) {
    Json line = AnalyticsJournal::Line("attribution", "event");
    line["token"] = token;
    _owner.Write(line);
}

// Shares the call name "event" with TrackEvent; a reader of the journal tells the two apart by the
// "revenue", "currency" and "transaction" keys.
void LocalEventAttribution::TrackRevenue(std::string_view token, double revenue, std::string_view currency,
                                         std::string_view transactionId) {
    Json line = AnalyticsJournal::Line("attribution", "event");
    line["token"] = token;
    line["revenue"] = revenue;
    line["currency"] = currency;
    line["transaction"] = transactionId;
    _owner.Write(line);
}

// ---- the owner ----------------------------------------------------------------------------------

AnalyticsServices LocalAnalytics::services() {
    // Pointers to this object's own members: they must not be used after the behaviour is
    // destroyed.
    return {.product = &_product,
            .engine = &_engine,
            .social = &_social,
            .install = &_install,
            .attribution = &_attribution};
}

// Opens the journal once and returns the same one from then on. Without a data folder nothing is
// stored, so the next call looks for the folder again.
AnalyticsJournal* LocalAnalytics::journal() {
    if (_journal) return _journal.get();
    const std::filesystem::path file = DataFiles::InDataFolder(world(), JOURNAL_FILE);
    if (file.empty()) {
        // Every line written comes through here, so the flag keeps the warning to one instead of
        // one per event.
        if (!_noFolderLogged) engine::Log::Warning("No data folder: the analytics journal is not kept");
        _noFolderLogged = true;
        return nullptr;
    }
    // The bound is read only at this point; changing maxJournalBytes once the journal is open has
    // no effect on it.
    _journal = std::make_unique<AnalyticsJournal>(file, maxJournalBytes);
    return _journal.get();
}

void LocalAnalytics::Write(const nlohmann::ordered_json& line) {
    // Without a journal the line is dropped, and the calling service is not told.
    if (AnalyticsJournal* open = journal()) open->Write(line);
}
