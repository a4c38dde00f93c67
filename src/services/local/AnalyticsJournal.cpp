/*
 * Appends analytics calls to a local file, one JSON object a line, and keeps the file within a
 * byte limit. Callers build an object with Line and Json, and Write turns it into text through
 * SpacedJson. When a line would pass the limit, Trim first rewrites the file with only its newest
 * lines. The running size decides this, so it must follow each write and trim.
 */
#include "services/local/AnalyticsJournal.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <string>
#include <system_error>

namespace {

nlohmann::ordered_json JsonOf(const PropertyValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(held)>;
            // A float goes through its shortest text, so 0.1f is written 0.1, not 0.10000000149.
            if constexpr (std::is_same_v<T, float>)
                return std::stod(fmt::format("{}", held));
            else
                return held;
        },
        value.value());
}

}  // namespace

// Puts a space after each colon and comma, which a compact dump leaves out: {"a":[1,2]} becomes
// {"a": [1, 2]}. Nested values recurse; plain values go to dump.
std::string SpacedJson(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) text += ", ";
            // The key is dumped as a JSON string too, so quotes inside it are escaped.
            text += nlohmann::ordered_json(member.key()).dump() + ": " + SpacedJson(member.value());
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + SpacedJson(value[i]);
        return text + "]";
    }
    // Invalid UTF-8 in a text is replaced rather than thrown over.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {
    std::error_code error;
    const auto existing = std::filesystem::file_size(_file, error);
    _size = error ? 0 : static_cast<std::size_t>(existing);
    // Trim opens the stream itself once the file is rewritten, so only the other branch opens it
    // here.
    if (_size > _maxBytes)
        Trim(_maxBytes / 2);
    else
        _out.open(_file, std::ios::binary | std::ios::app);
    if (!_out.is_open()) engine::Log::Warning("The analytics journal {} cannot be written", _file.string());
}

nlohmann::ordered_json AnalyticsJournal::Line(std::string_view service, std::string_view call) {
    // Pairs that start with a string make an object, and the ordered type keeps the service before
    // the call.
    return {{"service", service}, {"call", call}};
}

nlohmann::ordered_json AnalyticsJournal::Json(const PropertyMap& properties) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Were a key to come twice, the later value would replace the earlier one.
    for (const Property& property : properties) object[property.key] = JsonOf(property.value);
    return object;
}

void AnalyticsJournal::Write(const nlohmann::ordered_json& line) {
    const std::string text = SpacedJson(line) + "\n";
    // This bound also keeps the subtraction below from wrapping under zero, since the sizes are
    // unsigned.
    if (text.size() > _maxBytes / 2) {
        engine::Log::Warning("An analytics line of {} bytes is too long for the journal", text.size());
        return;
    }
    // Cuts to half the limit, new line included, so that trims stay rare. With a limit of 1000 and
    // a line of 120, at most 380 old bytes stay and the file ends at 500 or less.
    if (_size + text.size() > _maxBytes) Trim(_maxBytes / 2 - text.size());
    if (!_out.is_open()) return;
    _out << text;
    // Flushed at each line, so a crash of the game does not lose lines held in the stream's
    // buffer.
    _out.flush();
    if (_out) _size += text.size();
}

void AnalyticsJournal::Trim(std::size_t keepBytes) {
    // Closed before the file is read and rewritten by name, so the append stream is not open on it
    // meanwhile.
    _out.close();
    std::string kept;
    if (std::optional<std::string> old = engine::Files::ReadAll(_file)) {
        // The newest whole lines that fit; the cut falls just after a line's end.
        std::size_t from = old->size() > keepBytes ? old->size() - keepBytes : 0;
        if (from > 0) {
            // Starts one byte early so that a cut already at a line's start loses nothing. For
            // "aa\nbb\n" with 3 bytes to keep, from is 3, the line end is found at 2, and "bb\n"
            // stays whole.
            const std::size_t lineEnd = old->find('\n', from - 1);
            from = lineEnd == std::string::npos ? old->size() : lineEnd + 1;
        }
        kept = old->substr(from);
    }
    std::string error;
    if (!engine::Files::WriteAll(_file, kept, &error)) {
        // Left closed: a journal that cannot be trimmed would outgrow its bound.
        engine::Log::Warning("The analytics journal cannot be trimmed, and stops: {}", error);
        return;
    }
    // Counts what was really kept, which can be less than keepBytes because partial lines are
    // dropped.
    _size = kept.size();
    _out.open(_file, std::ios::binary | std::ios::app);
}
