#pragma once
/// How configuration and localization documents are read from JSON and written back: one formatter
/// per record, made from the record's member list, and the choice of reader by field type.
/// Included by the loaders, the content compiler and tests; game code never needs it.
///
/// Reading one record: `null` gives none; anything but an object fails; every member the record
/// lists is read by its field's rule, absent ones keep the record's default, unknown ones are
/// skipped. Value forms:
///   int     a JSON integer within 32 bits (no fraction, no quotes, no null)
///   float   any JSON number, as single precision within its range
///   bool    true or false
///   string  a string, or null (none)
///   enum    a member name, a number, or member names joined by commas (OR-ed)
///   vector  an object with numbers x, y (and z); missing ones are 0; null fails
///   array, list  an array, or null (none); a null entry of a list of records stays empty
///   grid    an array of columns of cells, or null; the last column fixes the height, a longer
///           column is cut to it and a shorter one fails

#include "engine/core/Math.h"
#include "library/DungeonRecords.h"
#include "library/LibraryData.h"
#include "library/LibraryError.h"
#include "library/LocalizationRecords.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace LibraryFormat {

/// Objects keep their members in document order, repeated ones included, so the reader reads
/// each member as it comes (a repeated member is read twice and the later one wins) and the
/// writer keeps declaration order.
using Json = nlohmann::ordered_json;

/// JSON nesting beyond this is refused before any record is read, so no input can exhaust the
/// stack of the recursive reader.
constexpr int MAX_NESTING = 100;

/// The path of the value being read ("enemies[3].logics[1].type"), for error messages.
class JsonPlace {
public:
    void PushMember(std::string_view name);
    void PushIndex(std::size_t index);
    void Pop();
    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::vector<std::size_t> _lengths;
};

/// Enters a member or an entry for the scope of one read.
class PlaceScope {
public:
    PlaceScope(JsonPlace& place, std::string_view member) : _place(place) { place.PushMember(member); }
    PlaceScope(JsonPlace& place, std::size_t index) : _place(place) { place.PushIndex(index); }
    ~PlaceScope() { _place.Pop(); }
    PlaceScope(const PlaceScope&) = delete;
    PlaceScope& operator=(const PlaceScope&) = delete;

private:
    JsonPlace& _place;
};

/// Ends the read: throws LibraryError at the place (the loader adds the resource).
[[noreturn]] void Fail(const JsonPlace& place, std::string reason);
/// "an object", "the string \"x\"", "the number 1.5" ... for messages.
std::string Describe(const Json& value);

/// Parses JSON text (a leading UTF-8 byte-order mark is skipped), refusing nesting beyond
/// MAX_NESTING. Throws LibraryError with the place and, for syntax errors, line and column.
Json ParseJson(std::string_view text);

/// A number or comma-joined member names, as an enumeration's underlying value.
std::optional<std::int32_t> ParseEnumNumber(std::string_view text);

template <typename E>
concept LibraryEnum = std::is_enum_v<E> && requires(E e) {
    EnumMembers(e);
};

/// The enum rules of a string: an exact member name; else a decimal number; else member names
/// joined by commas (blanks around each allowed), OR-ed together; else none.
template <LibraryEnum E>
std::optional<E> ParseEnumText(std::string_view text) {
    if (auto member = EnumByName<E>(text)) return member;
    if (auto number = ParseEnumNumber(LibraryEnumText::Trim(text))) return static_cast<E>(*number);
    std::uint32_t bits = 0;
    bool any = false;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto member = EnumByName<E>(LibraryEnumText::Trim(text.substr(0, comma)));
        if (!member) return std::nullopt;
        bits |= static_cast<std::uint32_t>(*member);
        any = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!any) return std::nullopt;
    return static_cast<E>(static_cast<std::int32_t>(bits));
}

/// The writer's form of an enum value: its member's name, else the names of its bits joined by
/// ", " when members cover them exactly, else its number.
template <LibraryEnum E>
Json FormatEnum(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    const auto bits = static_cast<std::uint32_t>(value);
    std::uint32_t covered = 0;
    std::string names;
    for (const auto& member : EnumMembers(E{})) {
        const auto memberBits = static_cast<std::uint32_t>(member.value);
        if (memberBits == 0 || (memberBits & (memberBits - 1)) != 0 || (bits & memberBits) == 0) continue;
        covered |= memberBits;
        if (!names.empty()) names += ", ";
        names += member.name;
    }
    if (covered == bits && bits != 0) return names;
    return static_cast<std::int32_t>(value);
}

template <typename R>
concept LibraryRecordType = requires(const R* record) {
    LibraryMembers(record);
};

// ---- The readers, by field type -----------------------------------------------------------------

void ReadValue(const Json& value, int& out, JsonPlace& place);
void ReadValue(const Json& value, float& out, JsonPlace& place);
void ReadValue(const Json& value, bool& out, JsonPlace& place);
void ReadValue(const Json& value, LibString& out, JsonPlace& place);
void ReadValue(const Json& value, engine::Vec2& out, JsonPlace& place);
void ReadValue(const Json& value, engine::Vec3& out, JsonPlace& place);
void ReadValue(const Json& value, std::optional<LibBlockGrid>& out, JsonPlace& place);
template <LibraryEnum E>
void ReadValue(const Json& value, E& out, JsonPlace& place);
template <typename T>
void ReadValue(const Json& value, std::optional<std::vector<T>>& out, JsonPlace& place);
template <LibraryRecordType R>
void ReadValue(const Json& value, std::optional<R>& out, JsonPlace& place);

void WriteValue(Json& out, int value);
void WriteValue(Json& out, float value);
void WriteValue(Json& out, bool value);
void WriteValue(Json& out, const LibString& value);
void WriteValue(Json& out, engine::Vec2 value);
void WriteValue(Json& out, engine::Vec3 value);
void WriteValue(Json& out, const std::optional<LibBlockGrid>& value);
template <LibraryEnum E>
void WriteValue(Json& out, E value) {
    out = FormatEnum(value);
}
template <typename T>
void WriteValue(Json& out, const std::optional<std::vector<T>>& value);
template <LibraryRecordType R>
void WriteValue(Json& out, const std::optional<R>& value);

// ---- The type table -----------------------------------------------------------------------------

template <typename... T>
struct TypeList {};

template <typename T, typename... List>
constexpr int PositionIn(TypeList<List...>) {
    int position = 0;
    const bool found = ((std::is_same_v<T, List> ? true : (++position, false)) || ...);
    return found ? position : -1;
}

template <typename... List>
constexpr std::size_t SizeOf(TypeList<List...>) {
    return sizeof...(List);
}

}  // namespace LibraryFormat

/// Every type whose reader is generated from the library's own declarations: the lists and the
/// grid, then the records, then the root. Each record's reader is its formatter; a type outside
/// the table is read by the engine's value types, the built-in types or the enum rules, in that
/// order (the overloads of LibraryFormat::ReadValue).
struct LibraryResolverGetFormatterHelper {
    using Types = LibraryFormat::TypeList<
        LibList<LibAbCoef>, LibList<LibAbGroup>, LibList<LibUpgradeLevelModule>, LibList<LibColor>,
        LibList<LibLootItemWeight>, LibList<LibLootFloor>, LibList<LibDungeonRoom>, LibList<LibDungeonFloor>,
        LibList<LibLootGroup>, LibList<LibEnemyLogic>, LibList<LibItemLevelCost>, LibList<LibLanguage>,
        LibList<LibLocalizationStr>, std::optional<LibBlockGrid>, LibList<LibRoom>, LibList<LibDungeon>,
        LibList<LibEnemy>, LibList<LibUpgradeModule>, LibList<LibUpgrade>, LibList<LibBullet>,
        LibList<LibDrop>, LibList<LibNpc>, LibList<LibItem>, LibList<LibTalent>, LibList<LibWeapon>,
        LibList<LibArmor>, LibList<LibRing>, LibList<LibBoots>, LibList<LibSku>, LibList<LibShopItem>,
        LibList<LibLoot>, LibList<LibCondition>, LibList<LibTutorialStep>, LibList<LibTutorial>,
        LibArray<int>, LibList<LibFixedUpgrades>, LibList<LibColorType>,
        // the records
        LibAbCoef, LibAbGroup, LibAb, LibUpgradeLevelModule, LibColor, LibArmor, LibBoost, LibBoots,
        LibBullet, LibColorType, LibDrop, LibLootItemWeight, LibLootFloor, LibLootGroup, LibDungeonRoom,
        LibDungeonFloor, LibDungeon, LibEnemyLogicCondition, LibEnemyLogic, LibEnemy, LibGlobals,
        LibItemLevelCost, LibItem, LibLanguage, LibLanguages, LibLocalizationStr, LibLocalization, LibLoot,
        LibNpc, LibPlayer, LibRage, LibBlockData, LibRoom, LibUpgradeModule, LibUpgrade, LibTalent, LibWeapon,
        LibRing, LibSku, LibShopItem, LibCondition, LibTutorialStep, LibTutorial, LibFixedUpgrades,
        // the root
        LibraryData>;

    /// The type's position in the table, or -1 when its reader is not generated.
    template <typename T>
    static constexpr int Position = LibraryFormat::PositionIn<T>(Types{});
    static constexpr std::size_t SIZE = LibraryFormat::SizeOf(Types{});
};

/// The generated reader and writer of one record: its member list, read and written in order.
template <LibraryFormat::LibraryRecordType Record>
class LibraryFormatter {
public:
    static constexpr auto MEMBERS = LibraryMembers(static_cast<const Record*>(nullptr));
    static_assert(LibraryResolverGetFormatterHelper::Position<Record> >= 0,
                  "every record is in the type table");

    /// The member-name table: every member's name, at its position in MEMBERS.
    static constexpr auto NAMES = std::apply(
        [](const auto&... member) { return std::array<std::string_view, sizeof...(member)>{member.name...}; },
        MEMBERS);

    /// The record at the value, or none for `null`. Members are read in document order; one the
    /// record lacks is skipped whatever it holds.
    static std::optional<Record> Deserialize(const LibraryFormat::Json& value,
                                             LibraryFormat::JsonPlace& place) {
        if (value.is_null()) return std::nullopt;
        if (!value.is_object()) {
            LibraryFormat::Fail(place, "expected an object, found " + LibraryFormat::Describe(value));
        }
        std::optional<Record> record(std::in_place);
        for (const auto& [name, member] : *value.get_ptr<const LibraryFormat::Json::object_t*>()) {
            const auto found = std::find(NAMES.begin(), NAMES.end(), name);
            if (found == NAMES.end()) continue;
            LibraryFormat::PlaceScope scope(place, name);
            ReadAt(static_cast<std::size_t>(found - NAMES.begin()), member, *record, place,
                   std::make_index_sequence<NAMES.size()>{});
        }
        return record;
    }

    /// The record as an object with its members in declaration order.
    static LibraryFormat::Json Serialize(const Record& record) {
        LibraryFormat::Json out = LibraryFormat::Json::object();
        std::apply(
            [&](const auto&... member) {
                (LibraryFormat::WriteValue(out[std::string(member.name)], record.*(member.field)), ...);
            },
            MEMBERS);
        return out;
    }

private:
    template <std::size_t... Position>
    static void ReadAt(std::size_t position, const LibraryFormat::Json& value, Record& record,
                       LibraryFormat::JsonPlace& place, std::index_sequence<Position...>) {
        ((position == Position
              ? LibraryFormat::ReadValue(value, record.*(std::get<Position>(MEMBERS).field), place)
              : void()),
         ...);
    }
};

using LibAbCoefFormatter = LibraryFormatter<LibAbCoef>;
using LibAbFormatter = LibraryFormatter<LibAb>;
using LibAbGroupFormatter = LibraryFormatter<LibAbGroup>;
using LibArmorFormatter = LibraryFormatter<LibArmor>;
using LibBlockDataFormatter = LibraryFormatter<LibBlockData>;
using LibBoostFormatter = LibraryFormatter<LibBoost>;
using LibBootsFormatter = LibraryFormatter<LibBoots>;
using LibBulletFormatter = LibraryFormatter<LibBullet>;
using LibColorFormatter = LibraryFormatter<LibColor>;
using LibColorTypeFormatter = LibraryFormatter<LibColorType>;
using LibConditionFormatter = LibraryFormatter<LibCondition>;
using LibDropFormatter = LibraryFormatter<LibDrop>;
using LibDungeonFloorFormatter = LibraryFormatter<LibDungeonFloor>;
using LibDungeonFormatter = LibraryFormatter<LibDungeon>;
using LibDungeonRoomFormatter = LibraryFormatter<LibDungeonRoom>;
using LibEnemyFormatter = LibraryFormatter<LibEnemy>;
using LibEnemyLogicConditionFormatter = LibraryFormatter<LibEnemyLogicCondition>;
using LibEnemyLogicFormatter = LibraryFormatter<LibEnemyLogic>;
using LibFixedUpgradesFormatter = LibraryFormatter<LibFixedUpgrades>;
using LibGlobalsFormatter = LibraryFormatter<LibGlobals>;
using LibItemFormatter = LibraryFormatter<LibItem>;
using LibItemLevelCostFormatter = LibraryFormatter<LibItemLevelCost>;
using LibLanguageFormatter = LibraryFormatter<LibLanguage>;
using LibLanguagesFormatter = LibraryFormatter<LibLanguages>;
using LibLocalizationFormatter = LibraryFormatter<LibLocalization>;
using LibLocalizationStrFormatter = LibraryFormatter<LibLocalizationStr>;
using LibLootFloorFormatter = LibraryFormatter<LibLootFloor>;
using LibLootFormatter = LibraryFormatter<LibLoot>;
using LibLootGroupFormatter = LibraryFormatter<LibLootGroup>;
using LibLootItemWeightFormatter = LibraryFormatter<LibLootItemWeight>;
using LibNpcFormatter = LibraryFormatter<LibNpc>;
using LibPlayerFormatter = LibraryFormatter<LibPlayer>;
using LibRageFormatter = LibraryFormatter<LibRage>;
using LibRingFormatter = LibraryFormatter<LibRing>;
using LibRoomFormatter = LibraryFormatter<LibRoom>;
using LibShopItemFormatter = LibraryFormatter<LibShopItem>;
using LibSkuFormatter = LibraryFormatter<LibSku>;
using LibTalentFormatter = LibraryFormatter<LibTalent>;
using LibTutorialFormatter = LibraryFormatter<LibTutorial>;
using LibTutorialStepFormatter = LibraryFormatter<LibTutorialStep>;
using LibUpgradeFormatter = LibraryFormatter<LibUpgrade>;
using LibUpgradeLevelModuleFormatter = LibraryFormatter<LibUpgradeLevelModule>;
using LibUpgradeModuleFormatter = LibraryFormatter<LibUpgradeModule>;
using LibWeaponFormatter = LibraryFormatter<LibWeapon>;
using LibraryDataFormatter = LibraryFormatter<LibraryData>;

namespace LibraryFormat {

template <LibraryEnum E>
void ReadValue(const Json& value, E& out, JsonPlace& place) {
    if (value.is_string()) {
        const auto parsed = ParseEnumText<E>(value.get_ref<const std::string&>());
        if (!parsed) Fail(place, fmt::format("{} has no member {}", EnumTypeName(E{}), value.dump()));
        out = *parsed;
        return;
    }
    if (value.is_number()) {
        int number = 0;
        ReadValue(value, number, place);
        out = static_cast<E>(number);
        return;
    }
    Fail(place, fmt::format("expected a member of {} by name or number, found {}", EnumTypeName(E{}),
                            Describe(value)));
}

template <typename T>
void ReadValue(const Json& value, std::optional<std::vector<T>>& out, JsonPlace& place) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    if (!value.is_array()) Fail(place, "expected an array, found " + Describe(value));
    out.emplace();
    out->resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        PlaceScope scope(place, i);
        ReadValue(value[i], (*out)[i], place);
    }
}

template <LibraryRecordType R>
void ReadValue(const Json& value, std::optional<R>& out, JsonPlace& place) {
    out = LibraryFormatter<R>::Deserialize(value, place);
}

template <typename T>
void WriteValue(Json& out, const std::optional<std::vector<T>>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    out = Json::array();
    for (const T& entry : *value) WriteValue(out.emplace_back(), entry);
}

template <LibraryRecordType R>
void WriteValue(Json& out, const std::optional<R>& value) {
    if (value) {
        out = LibraryFormatter<R>::Serialize(*value);
    } else {
        out = nullptr;
    }
}

}  // namespace LibraryFormat

/// Reads a whole document into its root record (LibraryData, LibLanguages or LibLocalization).
/// Throws LibraryError, with an empty resource name, when the text is malformed or null.
template <LibraryFormat::LibraryRecordType Root>
Root ReadLibraryDocument(std::string_view text) {
    const LibraryFormat::Json document = LibraryFormat::ParseJson(text);
    LibraryFormat::JsonPlace place;
    std::optional<Root> root = LibraryFormatter<Root>::Deserialize(document, place);
    if (!root) LibraryFormat::Fail(place, "the document is null");
    return std::move(*root);
}

/// A record as JSON text that ReadLibraryDocument reads back to an equal record.
template <LibraryFormat::LibraryRecordType Record>
std::string WriteLibraryDocument(const Record& record, int indent = 2) {
    return LibraryFormatter<Record>::Serialize(record).dump(indent);
}
