#pragma once
/// The local analytics services' journal: one JSON line for each call to each service, flushed as
/// it is written, in a file of bounded size that keeps the newest lines.
///
///     {"service": "product", "call": "event", "name": "Game start", "properties": {"Num": 1}}

#include "services/AnalyticsProperties.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class AnalyticsJournal final {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = 1 << 20;

    /// Lines already in the file count toward the bound.
    AnalyticsJournal(std::filesystem::path file, std::size_t maxBytes);

    /// A line with "service" and "call" first, for the caller to add to.
    static nlohmann::ordered_json Line(std::string_view service, std::string_view call);
    /// The properties as a JSON object, numbers as the sender wrote them.
    static nlohmann::ordered_json Json(const PropertyMap& properties);

    /// Appends the line. When the file would outgrow its bound it first keeps only the newest
    /// lines, up to half the bound, so that trimming stays rare; a line longer than that is
    /// dropped.
    void Write(const nlohmann::ordered_json& line);
    /// Bytes in the file.
    std::size_t size() const { return _size; }
    const std::filesystem::path& file() const { return _file; }

private:
    void Trim(std::size_t keepBytes);

    std::filesystem::path _file;
    std::size_t _maxBytes;
    std::size_t _size = 0;
    std::ofstream _out;
};

/// The JSON text with a space after each colon and comma, as the journal reads best.
std::string SpacedJson(const nlohmann::ordered_json& value);
