// SVG sprites: each file is checked to be well-formed and to draw something, copied into the
// resource folder and listed in the sprite index with its hash, size and nine-slice borders.
#include "content/Assets.h"
#include "content/Source.h"

#include "engine/core/Files.h"
#include "engine/platform/SdlImages.h"
#include "library/StringHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace content {
namespace {

// Checks the .svg files of a folder in stages, from name and text through element nesting, size
// and a trial rendering to a unique name hash; a file that fails a stage is reported and skipped.
// SvgReader supplies the root's attributes, from which IntrinsicSize gets the size used for the
// rendering, for the index and for checking the borders. Borders reads the optional .toml of the
// same name beside a sprite. The accepted files go unchanged into the assets, and the index is
// written once at the end, when all entries are known.
constexpr std::size_t MAX_SVG_BYTES = 1 << 20;
constexpr int MAX_SPRITE_SIZE = 2048;  // SVG units a side; the atlas page is no bigger

struct SvgRoot {
    std::map<std::string, std::string, std::less<>> attributes;
};

/// Checks the nesting of an SVG's elements; gives the root element's attributes, or reports the
/// first mistake with its line.
class SvgReader {
public:
    SvgReader(std::string_view text, std::string file, Diagnostics& diagnostics)
        : _text(text), _file(std::move(file)), _diagnostics(diagnostics) {}

    std::optional<SvgRoot> Read() {
        // The names of the elements not yet closed, innermost last; a closing tag must match the
        // last one.
        std::vector<std::string> open;
        std::optional<SvgRoot> root;
        while (_at < _text.size()) {
            // Text between tags is passed over unchecked.
            const std::size_t tag = _text.find('<', _at);
            if (tag == std::string_view::npos) break;
            _at = tag;
            // The order matters: the general "<!" form ends at the first '>', so tried earlier it
            // would cut off a comment such as <!-- a > b --> in the middle.
            if (Skip("<?", "?>") || Skip("<!--", "-->") || Skip("<![CDATA[", "]]>") || Skip("<!", ">"))
                continue;
            if (!_ok) return std::nullopt;
            const bool closing = _text.substr(_at, 2) == "</";
            _at += closing ? 2 : 1;
            std::string name = Name();
            if (name.empty()) return Fail("an element needs a name after '<'");
            if (closing) {
                SkipSpace();
                if (!Expect('>')) return std::nullopt;
                if (open.empty() || open.back() != name)
                    return Fail(open.empty()
                                    ? fmt::format("</{}> closes nothing", name)
                                    : fmt::format("</{}> where </{}> was expected", name, open.back()));
                open.pop_back();
                continue;
            }
            // With nothing open and a root already read, this would be a second top-level element.
            if (open.empty() && root) return Fail(fmt::format("<{}> after the root element", name));
            // Name keeps a prefix as part of the name, so <svg:svg> is refused as a root too.
            if (!root && name != "svg") return Fail(fmt::format("the root element is <{}>, not <svg>", name));
            std::map<std::string, std::string, std::less<>> attributes;
            bool empty = false;
            while (true) {
                SkipSpace();
                if (_at >= _text.size()) return Fail(fmt::format("<{}> is never finished", name));
                if (_text.substr(_at, 2) == "/>") {
                    _at += 2;
                    empty = true;
                    break;
                }
                if (_text[_at] == '>') {
                    ++_at;
                    break;
                }
                std::string attribute = Name();
                // Name took nothing, so _at is still at the character whose presence was tested
                // above.
                if (attribute.empty())
                    return Fail(fmt::format("<{}> holds '{}' where an attribute belongs", name, _text[_at]));
                SkipSpace();
                if (!Expect('=')) return std::nullopt;
                SkipSpace();
                if (_at >= _text.size() || (_text[_at] != '"' && _text[_at] != '\''))
                    return Fail(fmt::format("attribute '{}' needs a quoted value", attribute));
                // The value ends at the same kind of quote that opened it, so it may contain the
                // other kind.
                const char quote = _text[_at++];
                const std::size_t end = _text.find(quote, _at);
                if (end == std::string_view::npos)
                    return Fail(fmt::format("the value of '{}' is never closed", attribute));
                // The value is kept as raw text, with entities such as &amp; left undecoded.
                if (!attributes.emplace(attribute, std::string(_text.substr(_at, end - _at))).second)
                    return Fail(fmt::format("<{}> has attribute '{}' twice", name, attribute));
                _at = end + 1;
            }
            // Only the first element's attributes are kept; those of later elements are parsed
            // just to check them.
            if (!root) root = SvgRoot{std::move(attributes)};
            if (!empty) open.push_back(std::move(name));
        }
        // An unclosed comment or the like ends the loop by moving to the end of the text. Its
        // mistake is already reported, and stopping here avoids a second one about a missing or
        // unclosed element.
        if (!_ok) return std::nullopt;
        if (!root) return Fail("there is no <svg> element");
        if (!open.empty()) return Fail(fmt::format("<{}> is never closed", open.back()));
        return root;
    }

private:
    int Line() const {
        return 1 + static_cast<int>(std::count(
                       _text.begin(),
                       _text.begin() + static_cast<std::ptrdiff_t>(std::min(_at, _text.size())), '\n'));
    }
    // Returns nullopt so that Read can report and leave in one statement.
    std::nullopt_t Fail(const std::string& reason) {
        _diagnostics.Error({_file, Line()}, fmt::format("sprite: {}", reason));
        _ok = false;
        return std::nullopt;
    }
    // True means that the caller should go on with its loop, which includes the failed case; _ok
    // tells the two apart.
    bool Skip(std::string_view open, std::string_view close) {
        if (_text.substr(_at, open.size()) != open) return false;
        const std::size_t end = _text.find(close, _at + open.size());
        if (end == std::string_view::npos) {
            // Reported before _at jumps to the end, so that the line is that of the opening mark
            // and not the last one.
            Fail(fmt::format("'{}' is never closed by '{}'", open, close));
            _at = _text.size();
            return true;
        }
        _at = end + close.size();
        return true;
    }
    std::string Name() {
        const std::size_t from = _at;
        // The cast is needed because isalnum is undefined for negative values, which bytes outside
        // ASCII have where char is signed.
        while (_at < _text.size() &&
               (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == ':' ||
                _text[_at] == '-' || _text[_at] == '_' || _text[_at] == '.'))
            ++_at;
        return std::string(_text.substr(from, _at - from));
    }
    void SkipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }
    bool Expect(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        Fail(fmt::format("'{}' expected", c));
        return false;
    }

    std::string_view _text;
    std::string _file;
    Diagnostics& _diagnostics;
    std::size_t _at = 0;
    bool _ok = true;
};

// Accepts a bare number or one in px. The whole text must be used up, so "100%" and "2em" give
// nothing, and the negated comparison refuses NaN along with zero and negatives.
std::optional<float> Length(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0.0f;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || !(value > 0.0f)) return std::nullopt;
    return value;
}

// The size the drawing has on the layout's canvas: its width and height, or its view box's.
std::optional<glm::ivec2> IntrinsicSize(const SvgRoot& root) {
    auto width = root.attributes.find("width");
    auto height = root.attributes.find("height");
    if (width != root.attributes.end() && height != root.attributes.end()) {
        auto w = Length(width->second), h = Length(height->second);
        // Rounded up, so a width of 23.2 becomes 24 and a tiny positive size is still at least 1.
        // If either length is unusable, such as "100%", the view box below decides both.
        if (w && h) return glm::ivec2(static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h)));
    }
    auto box = root.attributes.find("viewBox");
    if (box == root.attributes.end()) return std::nullopt;
    std::string numbers = box->second;
    // Commas count as spaces and empty pieces are dropped, so "0 0 64 32" and "0, 0, 64, 32" both
    // give four parts.
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < numbers.size();) {
        const std::size_t end = std::min(numbers.find(' ', at), numbers.size());
        if (end > at) parts.push_back(numbers.substr(at, end - at));
        at = end + 1;
    }
    if (parts.size() != 4) return std::nullopt;
    // Only the width and height matter; the first two parts, the view box's origin, are not
    // examined.
    auto w = Length(parts[2]), h = Length(parts[3]);
    if (!w || !h) return std::nullopt;
    return glm::ivec2(static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h)));
}

bool DrawsSomething(const engine::Image& image) {
    // Pixels are four bytes with alpha last, so this looks for the first one that is not fully
    // transparent.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 0) return true;
    return false;
}

// The nine-slice borders of a sidecar file: one number for all four sides or [left, top, right, bottom].
std::optional<Json> Borders(const std::filesystem::path& file, glm::ivec2 size, Context& context) {
    std::optional<toml::table> table = ParseFile(file, context.diagnostics);
    if (!table) return std::nullopt;
    Fields fields(context, *table, fmt::format("sprite '{}'", file.stem().string()));
    std::optional<Json> result;
    if (const toml::node* node = fields.Take("border", true)) {
        // Stays empty for a value of another shape, and a list element that is not an integer
        // becomes -1; the test for whole sides refuses both.
        std::vector<int> sides;
        if (node->is_integer())
            sides.assign(4, static_cast<int>(node->as_integer()->get()));
        else if (const toml::array* array = node->as_array(); array && array->size() == 4)
            for (const toml::node& side : *array)
                sides.push_back(side.is_integer() ? static_cast<int>(side.as_integer()->get()) : -1);
        const bool whole =
            sides.size() == 4 && std::all_of(sides.begin(), sides.end(), [](int s) { return s >= 0; });
        // Opposite sides are added together: in a sprite 32 wide, left and right of 16 each are
        // refused, while 15 and 16 leave one unit to stretch.
        if (!whole)
            fields.Error(*node, "`border` is one whole number of SVG units, or [left, top, right, bottom]");
        else if (sides[0] + sides[2] >= size.x || sides[1] + sides[3] >= size.y)
            fields.Error(*node, fmt::format("the borders leave no middle to stretch in a sprite of {} x {}",
                                            size.x, size.y));
        else
            result = Json(sides);
    }
    fields.Done("border");
    return result;
}

}  // namespace

void AssetStages::Sprites(const std::filesystem::path& folder, Context& context, Assets& assets) {
    engine::SdlImageDecoder decoder;
    Json index = Json::array();
    // Spans the whole folder, since a clash can be between any two sprites.
    std::map<int, std::string> hashes;
    for (const std::filesystem::path& file : AssetValue::FilesOf(folder, ".svg")) {
        std::optional<std::string> name = AssetValue::NameOf(file, context);
        std::string error;
        std::optional<std::string> text = engine::Files::ReadAll(file, &error, MAX_SVG_BYTES);
        if (!text)
            context.diagnostics.Error({file.string(), 0}, fmt::format("cannot read the sprite: {}", error));
        if (name)
            assets.names["sprite"].insert(*name);  // a file that exists names a sprite, well-formed or not
        if (!name || !text) continue;
        std::optional<SvgRoot> root = SvgReader(*text, file.string(), context.diagnostics).Read();
        if (!root) continue;
        std::optional<glm::ivec2> size = IntrinsicSize(*root);
        // Length already guarantees sizes above zero, so only the upper limit needs testing here.
        if (!size || size->x > MAX_SPRITE_SIZE || size->y > MAX_SPRITE_SIZE) {
            context.diagnostics.Error({file.string(), 1},
                                      fmt::format("sprite '{}': the <svg> needs a width and height "
                                                  "(or a viewBox) of 1 to {} units",
                                                  *name, MAX_SPRITE_SIZE));
            continue;
        }
        // The rendering serves only as a check and is then dropped; what goes into the assets is
        // the SVG text.
        std::optional<engine::Image> image = decoder.DecodeSvg(*text, size->x, size->y);
        if (!image || !DrawsSomething(*image)) {
            context.diagnostics.Error({file.string(), 1}, fmt::format("sprite '{}' draws nothing", *name));
            continue;
        }
        const int hash = StringHash(*name);
        // On a clash emplace leaves the earlier entry in place, so other gives the name of the
        // sprite that came first, and the later one is left out.
        if (auto [other, added] = hashes.emplace(hash, *name); !added) {
            context.diagnostics.Error({file.string(), 0},
                                      fmt::format("sprite '{}' has the same hash as '{}'; rename "
                                                  "one of them",
                                                  *name, other->second));
            continue;
        }
        Json entry = {{"name", *name},
                      {"file", file.filename().string()},
                      {"hash", hash},
                      {"size", {size->x, size->y}}};
        // replace_extension changes the path it is called on, so it works on a copy and file keeps
        // its .svg name.
        std::filesystem::path sidecar = std::filesystem::path(file).replace_extension(".toml");
        // The sidecar is optional. If Borders reports a mistake, the sprite is still listed, only
        // without a border.
        if (std::filesystem::exists(sidecar))
            if (std::optional<Json> border = Borders(sidecar, *size, context)) entry["border"] = *border;
        index.push_back(std::move(entry));
        assets.files["Sprites/" + file.filename().string()] = *text;
    }
    // The loop above reaches a sidecar only through its sprite, so one left behind after a sprite
    // was renamed or removed has to be looked for separately.
    for (const std::filesystem::path& sidecar : AssetValue::FilesOf(folder, ".toml"))
        if (!std::filesystem::exists(std::filesystem::path(sidecar).replace_extension(".svg")))
            context.diagnostics.Error(
                {sidecar.string(), 0},
                fmt::format("there is no sprite {}.svg for these settings", sidecar.stem().string()));
    // Written even when no sprite was accepted, with an empty list.
    assets.files["Sprites/sprites.json"] = Json{{"sprites", std::move(index)}}.dump(1);
}

}  // namespace content
