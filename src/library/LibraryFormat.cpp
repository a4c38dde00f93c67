/*
 * Turns JSON text into a document tree of bounded depth, and reads and writes the plain values,
 * vectors and grids that record formatters are made of. ParseJson comes first: the parser's events
 * drive a builder that assembles the tree and can refuse it midway. The readers then walk that
 * tree, sharing one JsonPlace that scopes extend and restore, so a failure names the exact path.
 * Failures leave as LibraryError with an empty resource.
 */
#include "library/LibraryFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LibraryFormat {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::size_t DESCRIBED_TEXT_LIMIT = 40;  // longer texts are cut in messages

/// Builds the document while it is parsed, keeping the path of the value at hand and refusing
/// nesting beyond MAX_NESTING, so neither the parse nor the reader can run out of stack.
class BoundedDocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    // Complete only when the parse returned true; a refused parse leaves a partial tree here.
    Json document;
    std::optional<std::pair<std::string, std::string>> error;  // place, reason

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    // The name is only remembered here; Slot creates the member once its value arrives, and until
    // then Place can already name it.
    bool key(string_t& name) override {
        _open.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    // Returning false ends the parse, and the stored error is what ParseJson then throws.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        std::string reason = failure.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest names line and column.
        if (const std::size_t tagEnd = reason.find("] ");
            reason.starts_with("[json.") && tagEnd != std::string::npos) {
            reason.erase(0, tagEnd + 2);
        }
        error.emplace(Place(), std::move(reason));
        return false;
    }

private:
    struct Frame {
        // Points into the parent's storage. It stays valid because the parent gets no new entry
        // until this frame is closed, so its vector cannot reallocate meanwhile.
        Json* container;
        std::string key;          // of the member being read, in an object
        std::size_t entries = 0;  // read so far, in an array
    };

    /// Where the next value goes, counting it as an entry of its array.
    Json& Slot() {
        if (_open.empty()) return document;
        Frame& top = _open.back();
        if (top.container->is_array()) {
            // Counted before the value is stored, which is why Place subtracts one for an array
            // that has a container open inside it.
            ++top.entries;
            return top.container->emplace_back();
        }
        // A repeated member is kept beside the first, for the reader to read both in turn.
        auto& members = *top.container->get_ptr<Json::object_t*>();
        // An ordered_json object is a vector of pairs. Appending to it directly skips the key
        // lookup of its own emplace, which would keep the first member and drop the repeated one.
        members.emplace_back(top.key, nullptr);
        return members.back().second;
    }

    bool Put(Json value) {
        Slot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // The test precedes Slot, so 100 open containers are accepted and the 101st is refused.
        // Calling Slot first would raise the array's count and shift the reported index by one.
        if (static_cast<int>(_open.size()) >= MAX_NESTING) {
            error.emplace(Place(), fmt::format("nesting deeper than {} levels", MAX_NESTING));
            return false;
        }
        Json& slot = Slot();
        slot = std::move(container);
        _open.push_back({&slot, {}, 0});
        return true;
    }

    // Only the path frame goes; the finished container already sits in its parent.
    bool Close() {
        _open.pop_back();
        return true;
    }

    /// The path of the value being parsed. An open array's entry is the one being read: the
    /// last one started when a container inside it is open, else the next one.
    std::string Place() const {
        JsonPlace place;
        for (const Frame& open : _open) {
            const bool innermost = &open == &_open.back();
            if (open.container->is_array()) {
                // For {"a":[1,[2,? the outer array has started 2 entries and gives [1], while the
                // inner one has finished 1 and gives [1] for the next, so the path is "a[1][1]".
                place.PushIndex(innermost ? open.entries : open.entries - 1);
            } else if (!innermost || !open.key.empty()) {
                place.PushMember(open.key);
            }
        }
        return place.path();
    }

    std::vector<Frame> _open;  // every container is the last value of the one before it
};

// Strings and numbers are handled by Describe before it calls this, so they never reach the
// default case from there.
std::string_view KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        default:
            return "a value";
    }
}

}  // namespace

void JsonPlace::PushMember(std::string_view name) {
    // The length before the append is what Pop cuts back to, so removing a part needs no search
    // for dots or brackets, which a member name may itself contain.
    _lengths.push_back(_path.size());
    if (!_path.empty()) _path += '.';
    _path += name;
}

void JsonPlace::PushIndex(std::size_t index) {
    _lengths.push_back(_path.size());
    _path += fmt::format("[{}]", index);
}

// Needs a matching push, since back() on an empty vector is undefined; PlaceScope keeps the two
// paired, also when a read throws.
void JsonPlace::Pop() {
    _path.resize(_lengths.back());
    _lengths.pop_back();
}

void Fail(const JsonPlace& place, std::string reason) {
    throw LibraryError({}, place.path(), std::move(reason));
}

std::string Describe(const Json& value) {
    if (value.is_string()) {
        std::string text = value.dump();
        // The limit counts bytes of the quoted, escaped text, so the opening quote uses one of the
        // 40. The cut loses the closing quote, which the suffix puts back.
        if (text.size() > DESCRIBED_TEXT_LIMIT) text = text.substr(0, DESCRIBED_TEXT_LIMIT) + "...\"";
        return "the string " + text;
    }
    if (value.is_number()) return "the number " + value.dump();
    return std::string(KindOf(value));
}

Json ParseJson(std::string_view text) {
    if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
    BoundedDocumentBuilder builder;
    const bool parsed =
        Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                        /*strict=*/true, /*ignore_comments=*/false);
    if (!parsed) {
        if (builder.error) throw LibraryError({}, builder.error->first, builder.error->second);
        throw LibraryError({}, {}, "malformed JSON");
    }
    // Without std::move the whole tree would be copied, because a member of a local object is not
    // moved implicitly on return.
    return std::move(builder.document);
}

std::optional<std::int32_t> ParseEnumNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // One sign at most: "+5" and "-5", never "+-5".
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text and fit 32 bits: "12a" and "2147483648" both give
    // none.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ReadValue(const Json& value, int& out, JsonPlace& place) {
    constexpr auto LOW = std::numeric_limits<std::int32_t>::min();
    constexpr auto HIGH = std::numeric_limits<std::int32_t>::max();
    // Unsigned is tested first because is_number_integer is true for it as well, and a value above
    // the 64-bit signed range would turn negative when read as int64. 2147483647 passes,
    // 2147483648 fails.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(HIGH))
            Fail(place, Describe(value) + " is outside the 32-bit range");
        out = static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < LOW || number > HIGH) Fail(place, Describe(value) + " is outside the 32-bit range");
        out = static_cast<int>(number);
    } else {
        // The parser stores 5.0 as a floating-point number, so it ends here although it has no
        // fractional value.
        Fail(place, "expected a whole number, found " + Describe(value));
    }
}

void ReadValue(const Json& value, float& out, JsonPlace& place) {
    if (!value.is_number()) Fail(place, "expected a number, found " + Describe(value));
    const auto number = value.get<double>();
    // The range is tested as a double before narrowing, since converting a value beyond float's
    // range is undefined. 1e39 fails here, while 0.1 is merely rounded.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(place, Describe(value) + " is outside the single-precision range");
    }
    out = static_cast<float>(number);
}

void ReadValue(const Json& value, bool& out, JsonPlace& place) {
    if (!value.is_boolean()) Fail(place, "expected true or false, found " + Describe(value));
    out = value.get<bool>();
}

void ReadValue(const Json& value, LibString& out, JsonPlace& place) {
    if (value.is_null()) {
        // An explicit null clears the default that an absent member would have kept.
        out.reset();
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else {
        Fail(place, "expected a string, found " + Describe(value));
    }
}

namespace {

/// The named number members of a vector object; missing ones stay 0, others are skipped.
template <std::size_t N>
void ReadComponents(const Json& value, const std::array<std::string_view, N>& names, float* components,
                    JsonPlace& place) {
    if (!value.is_object()) Fail(place, "expected an object with x and y, found " + Describe(value));
    // The callers pass uninitialised arrays, so this fill is what makes missing components 0.
    std::fill(components, components + N, 0.0f);
    for (const auto& [name, member] : *value.get_ptr<const Json::object_t*>()) {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) continue;
        PlaceScope scope(place, name);
        // A name's position in names is also its component's index, so both arrays must keep the
        // same order.
        ReadValue(member, components[found - names.begin()], place);
    }
}

constexpr std::array<std::string_view, 2> VEC2_NAMES = {"x", "y"};
constexpr std::array<std::string_view, 3> VEC3_NAMES = {"x", "y", "z"};

}  // namespace

void ReadValue(const Json& value, engine::Vec2& out, JsonPlace& place) {
    float components[2];
    ReadComponents(value, VEC2_NAMES, components, place);
    out = {components[0], components[1]};
}

void ReadValue(const Json& value, engine::Vec3& out, JsonPlace& place) {
    float components[3];
    ReadComponents(value, VEC3_NAMES, components, place);
    out = {components[0], components[1], components[2]};
}

// Works in two passes: the first checks the shape of every column, the second reads the cells. The
// result is assigned at the very end, so a failure leaves out unchanged.
void ReadValue(const Json& value, std::optional<LibBlockGrid>& out, JsonPlace& place) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_array()) Fail(place, "expected an array of columns, found " + Describe(value));
    const std::size_t width = value.size();
    // Columns of 4, 5 and 3 cells give height 3 and the longer ones are cut; columns of 3 and 4
    // give height 4 and the first fails. A last entry that is no array gives 0 here and is refused
    // in the loop below.
    const std::size_t height = width == 0 || !value.back().is_array() ? 0 : value.back().size();
    // Every column is checked before the grid is made, so its cells never outnumber the document's.
    for (std::size_t x = 0; x < width; ++x) {
        PlaceScope column(place, x);
        if (!value[x].is_array()) Fail(place, "expected a column of cells, found " + Describe(value[x]));
        // The last column fixes the height; a shorter column would leave cells unread.
        if (value[x].size() < height) {
            Fail(place, fmt::format("column has {} cells, the last column has {}", value[x].size(), height));
        }
    }
    constexpr auto LARGEST = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // Both sizes are converted to int for the grid, so they must fit before the casts.
    if (width > LARGEST || height > LARGEST) Fail(place, "the grid is too large");
    LibBlockGrid grid(static_cast<int>(width), static_cast<int>(height));
    for (std::size_t x = 0; x < width; ++x) {
        PlaceScope column(place, x);
        const Json& cells = value[x];
        for (std::size_t y = 0; y < cells.size(); ++y) {
            PlaceScope cell(place, y);
            std::optional<LibBlockData> block;
            // Cells beyond the height are read too and then dropped, so a malformed one still
            // fails the document.
            ReadValue(cells[y], block, place);
            if (y < height) grid.at(static_cast<int>(x), static_cast<int>(y)) = block;
        }
    }
    out = std::move(grid);
}

void WriteValue(Json& out, int value) {
    out = value;
}
void WriteValue(Json& out, float value) {
    // JSON holds the number as a double. Widening a float is exact, so narrowing it again on
    // reading gives the same finite value.
    out = value;
}
void WriteValue(Json& out, bool value) {
    out = value;
}

void WriteValue(Json& out, const LibString& value) {
    if (value) {
        out = *value;
    } else {
        out = nullptr;
    }
}

void WriteValue(Json& out, engine::Vec2 value) {
    // A braced list whose entries are all pairs starting with a string becomes an object in this
    // library, not an array of arrays.
    out = {{"x", value.x}, {"y", value.y}};
}
void WriteValue(Json& out, engine::Vec3 value) {
    out = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

void WriteValue(Json& out, const std::optional<LibBlockGrid>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    // Set explicitly so that a grid of width 0 is written as an empty array, not as the null that
    // means no grid.
    out = Json::array();
    for (int x = 0; x < value->width(); ++x) {
        Json& column = out.emplace_back(Json::array());
        // An empty cell is written as null rather than left out, so each column keeps its full
        // height and the reader, which takes the height from the last one, finds the same grid.
        for (int y = 0; y < value->height(); ++y) WriteValue(column.emplace_back(), value->at(x, y));
    }
}

}  // namespace LibraryFormat
