#pragma once
/// The values that analytics events and user properties carry: a property map keeps its keys in
/// the order the sender wrote them, since the services show them that way.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// An int, a float, a boolean or a text, as each sender gives it. A double is kept as a float,
/// the game's arithmetic type.
class PropertyValue final {
public:
    using Value = std::variant<bool, int, float, std::string>;

    PropertyValue(bool value) : _value(value) {}
    PropertyValue(int value) : _value(value) {}
    PropertyValue(float value) : _value(value) {}
    PropertyValue(double value) : _value(static_cast<float>(value)) {}
    PropertyValue(std::string value) : _value(std::move(value)) {}
    PropertyValue(std::string_view value) : _value(std::string(value)) {}
    PropertyValue(const char* value) : _value(std::string(value)) {}

    const Value& value() const { return _value; }
    bool operator==(const PropertyValue&) const = default;

private:
    Value _value;
};

struct Property {
    std::string key;
    PropertyValue value;
    bool operator==(const Property&) const = default;
};

/// In the sender's order; keys are expected to be distinct.
using PropertyMap = std::vector<Property>;

/// The value under the key, or null.
const PropertyValue* FindProperty(const PropertyMap& properties, std::string_view key);

/// A JSON text read as a property map: each member of an object becomes a property (a number an
/// int when it is a whole number in range, else a float; anything not a number, boolean or text
/// becomes its JSON text). None when the text is not a JSON object.
std::optional<PropertyMap> ParsePropertyMap(std::string_view json);
