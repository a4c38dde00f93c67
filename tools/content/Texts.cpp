/*
 * Reads the language list and one text table per language, checks them against each other and
 * builds the JSON documents for them. ReadTexts drives the rest: it walks the list, then reads and
 * checks English, then holds every other listed table to it. Mistakes are added to the shared
 * Diagnostics and reading goes on where it can, so one run reports many of them. A returned Texts
 * may therefore be incomplete, and the caller has to look at the diagnostics before using it.
 */
#include "content/Texts.h"

#include "content/Enums.h"
#include "content/Source.h"
#include "library/StringHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

namespace content {
namespace {

constexpr std::string_view LANGUAGES_FILE = "languages.toml";
constexpr std::string_view REFERENCE_LANGUAGE = "English";

// Yields nothing only when the file does not parse. An entry that is not a string is reported and
// left out, so the later checks treat its key as absent.
std::optional<TextTable> ReadTable(const std::filesystem::path& file, std::string language,
                                   Diagnostics& diagnostics) {
    std::optional<toml::table> document = ParseFile(file, diagnostics);
    if (!document) return std::nullopt;
    TextTable table{std::move(language), {}, {}};
    for (auto&& [key, value] : *document) {
        const std::string* text = value.as_string() ? &value.as_string()->get() : nullptr;
        if (!text) {
            diagnostics.Error(
                Where(key),
                fmt::format("text '{}' must be a string: texts are flat key = \"text\" pairs", key.str()));
            continue;
        }
        // The index is taken before the entry is appended, so it is the entry's own place: the
        // first key gets 0. Swapping these two lines would point each key one too far.
        table.byKey.emplace(std::string(key.str()), table.entries.size());
        table.entries.push_back({std::string(key.str()), *text, Where(key)});
    }
    return table;
}

// Only the first key with a given hash is kept, and each later one is reported against it. The map
// points into `table.entries`, which must not change meanwhile. Running this on English is enough,
// as the other tables may hold no key that English lacks.
void RefuseHashCollisions(const TextTable& table, Diagnostics& diagnostics) {
    std::unordered_map<std::int32_t, const TextEntry*> byHash;
    for (const TextEntry& entry : table.entries) {
        auto [found, added] = byHash.emplace(StringHash(entry.key), &entry);
        if (!added)
            diagnostics.Error(
                entry.where,
                fmt::format("key '{}' has the same hash as '{}' ({}:{}); rename one of them", entry.key,
                            found->second->key, found->second->where.file, found->second->where.line));
    }
}

// The keys the game's code asks for itself, beside those that content names.
constexpr std::string_view GAME_KEYS[] = {
    "str_yes",
    "str_no",
    "str_continue_header",
    "str_continue_body",
    "str_win_title",
    "str_defeat_title",
    "str_select_upgrade",
    "str_free",
    "str_after",
    "str_best_run",
    "str_max",
    "str_lv",
    "str_level",
    "str_sec",
    "str_talent_lock_text",
    "str_miss",
    "str_headshot",
    "str_notif_next_day_title",
    "str_notif_next_day_text",
};

std::string Lower(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Stat and logic names are composed by the game from the member names ("str_attack_stat",
// "str_frost_logic"), so every member needs its key.
void RequireGameKeys(const TextTable& english, const std::filesystem::path& file, Diagnostics& diagnostics) {
    // Fixed and composed keys go into one list so that a single loop checks them all. A new member
    // of either enum thus demands a new English text with no change here.
    std::vector<std::string> keys(std::begin(GAME_KEYS), std::end(GAME_KEYS));
    for (const EnumMember& stat : Enums::STAT_TYPE.members)
        keys.push_back("str_" + Lower(stat.name) + "_stat");
    for (const EnumMember& logic : Enums::UPGRADE_LOGIC_TYPE.members)
        keys.push_back("str_" + Lower(logic.name) + "_logic");
    for (const std::string& key : keys)
        if (!english.Has(key))
            diagnostics.Error({file.string(), 0},
                              fmt::format("the English table lacks '{}', which the game shows", key));
}

// The numbered places of a text that the game fills in ("{0}", "{1}"), each once.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    // The search resumes just after the last opening brace, not after the closing one, so "{a{0}"
    // still yields "{0}".
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        std::string_view inside = text.substr(open + 1, close - open - 1);
        // Only digits count: "{0} of {1}, {0}" gives "{0}" and "{1}", while "{}" and "{name}" are
        // passed over.
        if (!inside.empty() &&
            std::all_of(inside.begin(), inside.end(), [](char c) { return std::isdigit(c); }))
            found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

// Goes both ways: first each entry of the table against English, then each English key against the
// table. Placeholders are compared as sets, so a translation may reorder or repeat them.
void RequireSameKeys(const TextTable& table, const TextTable& english, const std::filesystem::path& file,
                     Diagnostics& diagnostics) {
    for (const TextEntry& entry : table.entries) {
        if (!english.Has(entry.key)) {
            diagnostics.Error(entry.where, fmt::format("key '{}' is not in the English table", entry.key));
            continue;
        }
        std::set<std::string> own = Placeholders(entry.text);
        // The lookup with `at` cannot throw, because a key unknown to English has already been
        // skipped above.
        for (const std::string& placeholder : Placeholders(english.entries[english.byKey.at(entry.key)].text))
            if (!own.contains(placeholder))
                diagnostics.Error(entry.where,
                                  fmt::format("'{}' lacks {}, which the English text has: the game puts a "
                                              "number or a name there",
                                              entry.key, placeholder));
    }
    for (const TextEntry& entry : english.entries)
        if (!table.Has(entry.key))
            diagnostics.Error({file.string(), 0},
                              fmt::format("the {} table lacks key '{}' ({}:{})", table.language, entry.key,
                                          entry.where.file, entry.where.line));
}

}  // namespace

Texts ReadTexts(const std::filesystem::path& textsFolder, Diagnostics& diagnostics) {
    Texts texts;
    // The document has its empty "languages" array from the start, so it keeps its shape on the
    // early returns too.
    texts.languages = {{"languages", nlohmann::ordered_json::array()}};
    std::filesystem::path listFile = textsFolder / LANGUAGES_FILE;
    std::optional<toml::table> list = ParseFile(listFile, diagnostics);
    if (!list) return texts;

    std::vector<std::pair<std::string, Location>> names;
    const toml::array* languages = (*list)["language"].as_array();
    // A missing list is reported but does not stop the run: the loop below has nothing to walk,
    // and the English table is still checked.
    if (!languages || languages->empty())
        diagnostics.Error({listFile.string(), 0}, "no [[language]] entries: the game needs at least English");
    // Walked in place: a copy of the array would lose the entries' places in the file.
    static const toml::array NO_LANGUAGES;
    for (const toml::node& node : languages ? *languages : NO_LANGUAGES) {
        const toml::table* entry = node.as_table();
        std::optional<std::string> name = entry ? (*entry)["language"].value<std::string>() : std::nullopt;
        // The name is looked up as an enum member because the document stores its number. A
        // missing, mistyped or unknown name all end in the same error.
        std::optional<int> number = name ? Enums::SYSTEM_LANGUAGE.Find(*name) : std::nullopt;
        if (!number) {
            diagnostics.Error(Where(node), fmt::format("`language` must name a language: {}",
                                                       Enums::SYSTEM_LANGUAGE.Choices()));
            continue;
        }
        for (auto&& [key, value] : *entry)
            if (key.str() != "language" && key.str() != "name")
                diagnostics.Error(Where(key), fmt::format("unknown key '{}' in a language", key.str()));
        // An entry without a `name` is shown under its member name. An unknown key is an error,
        // yet the language is still listed.
        texts.languages["languages"].push_back(
            {{"language", *number}, {"name", (*entry)["name"].value_or(*name)}});
        // The place in the list is kept so that a missing table can be reported at the line that
        // asks for it.
        names.emplace_back(*name, Where(node));
    }

    // English is read first whatever the list's order: it is the table every other is held to.
    std::optional<TextTable> english = ReadTable(textsFolder / fmt::format("{}.toml", REFERENCE_LANGUAGE),
                                                 std::string(REFERENCE_LANGUAGE), diagnostics);
    // Without English there is nothing to compare with, so the languages are returned with no
    // tables and English() gives null.
    if (!english) return texts;
    RefuseHashCollisions(*english, diagnostics);
    RequireGameKeys(*english, textsFolder / fmt::format("{}.toml", REFERENCE_LANGUAGE), diagnostics);
    texts.tables.push_back(std::move(*english));
    for (const auto& [name, where] : names) {
        if (name == REFERENCE_LANGUAGE) continue;
        std::filesystem::path file = textsFolder / fmt::format("{}.toml", name);
        if (!std::filesystem::exists(file)) {
            diagnostics.Error(where,
                              fmt::format("language {} has no table {}", name, file.filename().string()));
            continue;
        }
        if (std::optional<TextTable> table = ReadTable(file, name, diagnostics)) {
            // The reference is fetched from the vector anew for each table, since the push_back
            // below may move the tables and leave an older reference dangling.
            RequireSameKeys(*table, texts.tables.front(), file, diagnostics);
            texts.tables.push_back(std::move(*table));
        }
    }
    return texts;
}

// Entries keep the table's order. Each carries the hash of its key beside the key itself, the same
// StringHash that the collision check uses.
nlohmann::ordered_json TableDocument(const TextTable& table) {
    nlohmann::ordered_json strs = nlohmann::ordered_json::array();
    for (const TextEntry& entry : table.entries)
        strs.push_back({{"key", entry.key}, {"hash", StringHash(entry.key)}, {"str", entry.text}});
    return {{"strs", std::move(strs)}};
}

}  // namespace content
