/*
 * Keeps notification channels and scheduled notifications in two lists and mirrors them to a JSON
 * file. Initialize fills the lists from that file, and each later change edits a list and then has
 * Save rewrite the whole document from memory. Initialize therefore has to come first: a change
 * made before it would replace the stored schedule with the lists as they are. The helpers above
 * the methods convert single entries, and the reading ones give none for an entry they cannot use.
 */
#include "services/local/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/local/DataFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// The list of name and value pairs becomes a JSON object with its keys in this order. ChannelFrom
// requires each of these keys, so a key added or renamed here has to change there too.
Json ChannelJson(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"title", channel.title},
            {"description", channel.description},
            {"importance", channel.importance},
            {"bypassDoNotDisturb", channel.bypassDoNotDisturb},
            {"showBadge", channel.showBadge},
            {"lights", channel.lights},
            {"vibration", channel.vibration},
            {"lockScreenVisibility", channel.lockScreenVisibility}};
}

std::optional<NotificationChannel> ChannelFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    // A missing key and a value of the wrong type both throw from the JSON library; either one
    // rejects the whole channel, so no half-filled channel gets through.
    try {
        return NotificationChannel{.id = json.at("id"),
                                   .title = json.at("title"),
                                   .description = json.at("description"),
                                   .importance = json.at("importance"),
                                   .bypassDoNotDisturb = json.at("bypassDoNotDisturb"),
                                   .showBadge = json.at("showBadge"),
                                   .lights = json.at("lights"),
                                   .vibration = json.at("vibration"),
                                   .lockScreenVisibility = json.at("lockScreenVisibility")};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// The fire time is stored as text and the other fields as they are; NotificationFrom reads the
// same seven keys back.
Json NotificationJson(const LocalNotification& notification) {
    return {{"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"fireTime", engine::FormatIsoTicks(notification.fireTime)},
            {"style", notification.style},
            {"channel", notification.channel}};
}

std::optional<LocalNotification> NotificationFrom(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        const std::optional<engine::Ticks> fireTime =
            engine::ParseIsoTicks(json.at("fireTime").get<std::string>());
        // A string that is no valid time does not throw as the fields below do, so it is turned
        // down here.
        if (!fireTime) return std::nullopt;
        return LocalNotification{.title = json.at("title"),
                                 .text = json.at("text"),
                                 .smallIcon = json.at("smallIcon"),
                                 .largeIcon = json.at("largeIcon"),
                                 .fireTime = *fireTime,
                                 .style = json.at("style"),
                                 .channel = json.at("channel")};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void LocalNotifications::Initialize() {
    const std::optional<Json> document = DataFiles::ReadJson(DataFiles::InDataFolder(world(), SCHEDULE_FILE));
    // No file, as on a first start, or no data folder: the lists stay as they are, and there is
    // nothing to warn about.
    if (!document) return;
    if (!document->is_object()) {
        // Only a schedule: the next change writes a fresh one.
        engine::Log::Warning("The notification schedule cannot be read; it starts empty");
        return;
    }
    // A missing "channels" or "scheduled" key counts as an empty list. Entries that cannot be read
    // are skipped one by one, so one bad entry does not cost the others; it is gone from the file
    // after the next Save.
    for (const Json& entry : document->value("channels", Json::array())) {
        if (std::optional<NotificationChannel> channel = ChannelFrom(entry)) _channels.push_back(*channel);
    }
    for (const Json& entry : document->value("scheduled", Json::array())) {
        if (std::optional<LocalNotification> notification = NotificationFrom(entry))
            _scheduled.push_back(*notification);
    }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Channels are unique by id: registering a known id again replaces that channel in its place,
    // and a new id goes to the end.
    auto same = std::find_if(_channels.begin(), _channels.end(),
                             [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (same != _channels.end())
        *same = channel;
    else
        _channels.push_back(channel);
    Save();
}

void LocalNotifications::CancelAll() {
    // Channels stay registered; only the scheduled notifications go.
    _scheduled.clear();
    Save();
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    // Nothing is compared with earlier entries, so scheduling the same notification twice keeps it
    // twice.
    _scheduled.push_back(notification);
    engine::Log::Info("A notification is scheduled for {}", engine::FormatIsoTicks(notification.fireTime));
    Save();
}

void LocalNotifications::Save() const {
    // Both keys are written even when their lists are empty, so after CancelAll the file holds
    // "scheduled": [] rather than the old entries.
    Json document = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const NotificationChannel& channel : _channels) document["channels"].push_back(ChannelJson(channel));
    for (const LocalNotification& notification : _scheduled)
        document["scheduled"].push_back(NotificationJson(notification));
    // A failed write is logged by WriteJson and otherwise ignored: the lists in memory stay as
    // changed, and the next Save tries again with all of them.
    DataFiles::WriteJson(DataFiles::InDataFolder(world(), SCHEDULE_FILE), document);
}
