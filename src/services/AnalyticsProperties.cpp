/*
 * Turns JSON text into an ordered property map and looks up keys in such a map. Only the top level
 * is split into properties; a nested object or array stays one text value.
 */
#include "services/AnalyticsProperties.h"

#include <nlohmann/json.hpp>

#include <limits>

// A linear search in which the first match wins; the pointer leads into the map, so it is valid
// only while the map lives unchanged.
const PropertyValue* FindProperty(const PropertyMap& properties, std::string_view key) {
    for (const Property& property : properties) {
        if (property.key == key) return &property.value;
    }
    return nullptr;
}

namespace {

PropertyValue FromJson(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) {
        // Unsigned values are read as such, since a huge one would turn negative as int64.
        // 2147483647 stays an int; 2147483648 falls through to the double below.
        if (value.is_number_unsigned()) {
            const auto whole = value.get<std::uint64_t>();
            if (whole <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(whole);
        } else {
            const auto whole = value.get<std::int64_t>();
            if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
                return static_cast<int>(whole);
        }
    }
    if (value.is_number()) return value.get<double>();
    return value.dump();
}

}  // namespace

std::optional<PropertyMap> ParsePropertyMap(std::string_view json) {
    // Ordered, so the properties keep the document's order.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;  // a parse error is discarded, not an object
    PropertyMap properties;
    for (const auto& [key, value] : document.items()) properties.push_back({key, FromJson(value)});
    return properties;
}
