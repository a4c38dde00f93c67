/*
 * Turns a content folder into the game's documents, checks them with the game's own reader and
 * writes them out. Compile first gathers the top-level sections of the content files into a
 * Sources, then makes the assets, and only then runs the record readers, so a record may name an
 * entry from any file or any asset. While reading, it notes which content entry produced each
 * library entry. Check uses those notes, through Documents::Origin, to turn a place in the library
 * back into a file and line. Write does not look at diagnostics, so its caller has to settle
 * beforehand that there were no mistakes.
 */
#include "content/Compiler.h"

#include "content/Records.h"
#include "content/Source.h"
#include "engine/core/Files.h"
#include "library/LibraryCheck.h"
#include "library/LibraryFormat.h"
#include "presentation/effects/EffectTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>

namespace content {
namespace {

constexpr std::string_view TEXTS_FOLDER = "texts";
constexpr std::string_view FIXED_UPGRADES = "fixedUpgrades";
constexpr std::string_view LEGEND = "legend";  // a file's shared room legend, read by its rooms
constexpr std::string_view LOCALIZATION = "Localization";
constexpr int FIRST_ID = 1;  // 0 is what every absent id member reads as, so no entry has it

// The library's members in the order the game declares them (its own writer lays them out),
// each empty until filled: lists empty, single records empty objects.
Json EmptyLibrary() {
    // Writing a default LibraryData and parsing the text back gives the members and their order
    // without a second list of them here. Members that come out null become empty objects so that
    // readers can fill them.
    Json library = Json::parse(WriteLibraryDocument(LibraryData{}));
    for (auto& [member, value] : library.items())
        if (value.is_null()) value = Json::object();
    // Set by hand so that the nested list exists from the start; RecordOrigins measures it after
    // every read, even when no group has been added yet.
    library["ab"] = {{"groups", Json::array()}};
    return library;
}

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file() || item.path().extension() != ".toml") continue;
        auto relative = std::filesystem::relative(item.path(), folder);
        // Only the first part of the relative path decides: "texts/a.toml" is skipped, but
        // "rooms/texts/a.toml" is still read as records.
        if (*relative.begin() == TEXTS_FOLDER || IsAssetFolder(relative.begin()->string())) continue;
        files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());  // a stable order of reading, so of mistakes too
    return files;
}

const Kind* FindKind(std::string_view key) {
    for (const Kind& kind : Kinds())
        if (kind.key == key) return &kind;
    return nullptr;
}

const Single* FindSingle(std::string_view key) {
    for (const Single& single : Singles())
        if (single.key == key) return &single;
    return nullptr;
}

// Lists the accepted sections for the message about an unknown one. Both loops leave a trailing
// comma, which the fixed names at the end continue.
std::string Sections() {
    std::string list;
    for (const Kind& kind : Kinds()) list += fmt::format("[{}.NAME], ", kind.key);
    for (const Single& single : Singles()) list += fmt::format("[{}], ", single.key);
    return list + "[legend], fixedUpgrades";
}

// One entry's id: written beside it, or for colours the colour member that names it.
std::optional<int> EntryId(const Kind& kind, const std::string& name, const toml::table& table,
                           Diagnostics& diagnostics) {
    // A kind without ids takes its number from the enum value that its name stands for, so an
    // unknown colour name leaves the entry without an id.
    if (!kind.hasId) {
        std::optional<int> color = Enums::COLOR_TYPE.Find(name);
        if (!color)
            diagnostics.Error(Where(table), fmt::format("color '{}': name a colour: {}", name,
                                                        Enums::COLOR_TYPE.Choices()));
        return color;
    }
    const toml::node* id = table.get("id");
    // The range is tested on the 64-bit TOML value, before the cast to int: 4294967297 is refused
    // here, where a cast alone would typically wrap it to 1.
    if (!id || !id->is_integer() || id->as_integer()->get() < FIRST_ID ||
        id->as_integer()->get() > INT32_MAX) {
        diagnostics.Error(
            id ? Where(*id) : Where(table),
            fmt::format("{} '{}': needs `id = N` with N a whole number from {}; ids are kept for ever, "
                        "since save files hold them",
                        kind.key, name, FIRST_ID));
        return std::nullopt;
    }
    return static_cast<int>(id->as_integer()->get());
}

// Ties the entries that the last reader appended to any list to the content entry it read.
void RecordOrigins(Documents& documents, const Location& where) {
    // Only fills the gap between the places noted and the entries present: with 3 places and 5
    // entries, the last two get `where`. This relies on readers appending at the end; an insertion
    // in the middle would shift entries away from their places.
    auto grow = [&](const std::string& list, const Json& entries) {
        std::vector<Location>& places = documents.origins[list];
        while (places.size() < entries.size()) places.push_back(where);
    };
    for (const auto& [member, value] : documents.library.items())
        if (value.is_array()) grow(member, value);
    // "ab" is an object, so the loop above passes it by. Its list is kept under the dotted name
    // that Origin compares with a finding's place.
    grow("ab.groups", documents.library["ab"]["groups"]);
}

// Owns the parsed files, while the catalogue, the singles and fixedUpgrades point into them. Each
// table sits behind a unique_ptr so that growth of the vector does not move it. A Sources must
// therefore outlive all reading; what Documents keeps from it are copied Locations.
struct Sources {
    std::vector<std::unique_ptr<toml::table>> files;
    Catalogue catalogue;
    std::map<std::string_view, const toml::table*> singles;
    const toml::node* fixedUpgrades = nullptr;
};

// Sorts every top-level key of every file into the catalogue, the singles or fixedUpgrades,
// checking only shapes and ids. The contents of an entry are left to the readers, which run once
// all files are known.
void Gather(const std::filesystem::path& folder, Sources& sources, Diagnostics& diagnostics) {
    for (const std::filesystem::path& path : ContentFiles(folder)) {
        std::optional<toml::table> parsed = ParseFile(path, diagnostics);
        if (!parsed) continue;
        // The table is moved to its final home before any pointer into it is taken.
        sources.files.push_back(std::make_unique<toml::table>(std::move(*parsed)));
        const toml::table& file = *sources.files.back();
        for (auto&& [key, value] : file) {
            if (const Kind* kind = FindKind(key.str())) {
                const toml::table* entries = value.as_table();
                if (!entries) {
                    diagnostics.Error(
                        Where(key), fmt::format("`{}` holds named entries: [{}.NAME]", key.str(), key.str()));
                    continue;
                }
                for (auto&& [name, entry] : *entries) {
                    if (!entry.is_table()) {
                        diagnostics.Error(Where(name),
                                          fmt::format("{} '{}' must be a table", kind->key, name.str()));
                        continue;
                    }
                    std::string entryName(name.str());
                    // An entry whose id is refused never enters the catalogue, so no reader runs
                    // on it.
                    if (auto id = EntryId(*kind, entryName, *entry.as_table(), diagnostics))
                        sources.catalogue.Add(
                            {std::string(kind->key), entryName, *id, Where(name), entry.as_table(), &file},
                            diagnostics);
                }
            } else if (const Single* single = FindSingle(key.str())) {
                auto [known, added] = sources.singles.emplace(single->key, value.as_table());
                if (!value.is_table())
                    diagnostics.Error(Where(key), fmt::format("[{}] must be a table", key.str()));
                else if (!added)
                    diagnostics.Error(Where(key),
                                      fmt::format("[{}] is given twice; the first is at {}:{}", key.str(),
                                                  Where(*known->second).file, Where(*known->second).line));
            } else if (key.str() == FIXED_UPGRADES) {
                // The first one found in path order is kept, and a later one is only reported.
                if (sources.fixedUpgrades)
                    diagnostics.Error(
                        Where(key),
                        fmt::format("fixedUpgrades is given twice; the first is at {}:{}",
                                    Where(*sources.fixedUpgrades).file, Where(*sources.fixedUpgrades).line));
                else
                    sources.fixedUpgrades = &value;
            } else if (key.str() == LEGEND) {
                // Nothing is stored for a legend: each entry carries a pointer to its whole file,
                // and the legend is reached through that.
                if (!value.is_table())
                    diagnostics.Error(Where(key),
                                      "[legend] is a table of symbols: s = { enemy = \"slime\" }");
            } else {
                diagnostics.Error(Where(key), fmt::format("unknown section '{}'; content files hold {}",
                                                          key.str(), Sections()));
            }
        }
    }
}

// The assets the game's code builds or plays by name, beside those that records and views name:
// a missing one would show nothing, or stay silent, at the moment it is asked for.
void RequireGameAssets(const std::filesystem::path& folder, const Assets& assets, Diagnostics& diagnostics) {
    std::vector<std::pair<std::string_view, std::string>> wanted = {
        {"model", "Hero"},
        {"model", "AimMark"},
        {"model", "TutorialMark0"},
        {"model", "TutorialMark1"},
        {"model", "TutorialMark2"},
        {"model", "TutorialMark3"},
        {"sound", "ButtonClick"},
        {"sound", "MenuMusic"},
        {"effect", std::string(EffectTemplates::ENEMY_DEATH_EFFECT)},
    };
    for (const EffectTemplates::ParticleTemplate& particle : EffectTemplates::PARTICLES)
        wanted.emplace_back("effect", particle.effect);
    for (std::string_view effect : EffectTemplates::LOBBED) wanted.emplace_back("effect", effect);
    for (std::string_view sound : EffectTemplates::SOUNDS) wanted.emplace_back("sound", sound);
    for (const auto& [kind, name] : wanted)
        if (!assets.Has(kind, name))
            diagnostics.Error(
                {(folder / fmt::format("{}s", kind) / fmt::format("{}.toml", name)).string(), 0},
                fmt::format("the game asks for the {} '{}', and no file makes it", kind, name));
}

}  // namespace

Documents Compile(const std::filesystem::path& folder, const std::filesystem::path& font,
                  Diagnostics& diagnostics) {
    Documents documents{EmptyLibrary(), ReadTexts(folder / TEXTS_FOLDER, diagnostics), {}, {}};
    RefuseMissingGlyphs(documents.texts, font, diagnostics);
    Sources sources;
    Gather(folder, sources, diagnostics);
    // The catalogue is complete by now, so readers can resolve names whatever the order of the
    // files. The asset names are still null; the asset stages use the Assets they are handed
    // instead.
    Context context{diagnostics, sources.catalogue, documents.texts.English(), {}, nullptr};
    documents.assets = CompileAssets(folder, context);
    RequireGameAssets(folder, documents.assets, diagnostics);
    context.assets = &documents.assets.names;  // records may name the assets from here on
    // Going through each kind by id makes list order follow the ids, not file names. RecordOrigins
    // has to run after every single read, since it credits all growth since the last call to this
    // one entry.
    for (const Kind& kind : Kinds())
        for (const Entry* entry : sources.catalogue.InIdOrder(kind.key)) {
            kind.read(context, *entry, documents.library);
            RecordOrigins(documents, entry->where);
        }
    for (const Single& single : Singles()) {
        auto found = sources.singles.find(single.key);
        // A section that was present but not a table is held as null and counts as missing here.
        if (found == sources.singles.end() || !found->second) {
            diagnostics.Error({folder.string(), 0},
                              fmt::format("no file holds the [{}] section", single.key));
            continue;
        }
        // A single record gets a list of one place, so a finding at "player" or anywhere below it
        // leads to this section.
        documents.origins[std::string(single.key)] = {Where(*found->second)};
        Fields fields(context, *found->second, fmt::format("[{}]", single.key));
        single.read(fields, documents.library[std::string(single.key)]);
        fields.Done();
    }
    // Unlike the single sections, this one may be absent without a mistake. All entries it adds
    // share the one place.
    if (sources.fixedUpgrades) {
        Records::FixedUpgrades(context, *sources.fixedUpgrades, documents.library);
        RecordOrigins(documents, Where(*sources.fixedUpgrades));
    }
    return documents;
}

// Finds the longest recorded list name that the place begins with, then uses the index right after
// it. For "enemies[3].logics[1]" the list is "enemies", 7 characters long, the character at 7 is
// '[', and the index is 3.
Location Documents::Origin(std::string_view place) const {
    const std::vector<Location>* best = nullptr;
    std::size_t length = 0;
    for (const auto& [list, places] : origins)
        if (place.starts_with(list) && list.size() > length &&
            (place.size() == list.size() || place[list.size()] == '[' || place[list.size()] == '.')) {
            best = &places;
            length = list.size();
        }
    if (!best || best->empty()) return {"library.json", 0};
    std::size_t index = 0;
    // strtoul stops at the closing bracket, so "3].logics[1]" reads as 3. The copy into a string
    // gives it the terminating zero that a string_view need not have.
    if (length < place.size() && place[length] == '[')
        index = std::strtoul(std::string(place.substr(length + 1)).c_str(), nullptr, 10);
    // Without an index, as in "player.speed", this is the first place; an index past the end falls
    // back to the last one.
    return index < best->size() ? (*best)[index] : best->back();
}

namespace {

// The key of a table entry that a finding names ("strs[3].hash").
Location TextOrigin(const TextTable& table, std::string_view place) {
    constexpr std::string_view ENTRIES = "strs[";
    // A place of any other form gets the index one past the end, which leads to the fallback
    // below: the table's file as a whole, or the texts folder when the table has no entries.
    std::size_t index = place.starts_with(ENTRIES)
                            ? std::strtoul(std::string(place.substr(ENTRIES.size())).c_str(), nullptr, 10)
                            : table.entries.size();
    if (index < table.entries.size()) return table.entries[index].where;
    return {table.entries.empty() ? std::string(TEXTS_FOLDER) : table.entries.front().where.file, 0};
}

}  // namespace

// The library and the texts have a try block each, so a library that cannot be read does not keep
// the texts from being checked. A table that cannot be read does end the check of the tables after
// it.
void Check(const Documents& documents, Diagnostics& diagnostics) {
    try {
        LibraryData library = ReadLibraryDocument<LibraryData>(documents.library.dump());
        for (const LibraryFinding& finding : CheckLibrary(library))
            diagnostics.Error(documents.Origin(finding.place),
                              fmt::format("the game's check: {}", finding.ToString()));
    } catch (const LibraryError& failure) {
        diagnostics.Error(documents.Origin(failure.place()),
                          fmt::format("the game cannot read the compiled library at {}: {}", failure.place(),
                                      failure.reason()));
    }
    try {
        // The result is dropped on purpose: what matters is whether reading throws.
        ReadLibraryDocument<LibLanguages>(documents.texts.languages.dump());
        for (const TextTable& table : documents.texts.tables) {
            LibLocalization strings = ReadLibraryDocument<LibLocalization>(TableDocument(table).dump());
            for (const LibraryFinding& finding : CheckLocalization(strings))
                diagnostics.Error(TextOrigin(table, finding.place),
                                  fmt::format("the game's check: {}", finding.ToString()));
        }
    } catch (const LibraryError& failure) {
        diagnostics.Error({std::string(TEXTS_FOLDER), 0},
                          fmt::format("the game cannot read the compiled texts at {}: {}", failure.place(),
                                      failure.reason()));
    }
}

bool Write(const Documents& documents, const std::filesystem::path& resources, std::string* error) {
    constexpr int INDENT = 1;
    std::filesystem::path localization = resources / LOCALIZATION;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::error_code made;
    std::filesystem::create_directories(localization, made);
    if (made) {
        if (error) *error = fmt::format("cannot make {}: {}", localization.string(), made.message());
        return false;
    }
    if (!engine::Files::WriteAll(resources / "library.json", documents.library.dump(INDENT), error))
        return false;
    if (!engine::Files::WriteAll(localization / "languages.json", documents.texts.languages.dump(INDENT),
                                 error))
        return false;
    // Collects what this run wrote below the folders swept at the end. Paths are built from
    // `resources` just as the directory iterators build theirs, because the sweep compares paths
    // and not the files behind them.
    std::set<std::filesystem::path> written{localization / "languages.json"};
    for (const TextTable& table : documents.texts.tables) {
        std::filesystem::path file = localization / fmt::format("{}.json", table.language);
        if (!engine::Files::WriteAll(file, TableDocument(table).dump(INDENT), error)) return false;
        written.insert(file);
    }
    for (const auto& [name, bytes] : documents.assets.files) {
        std::filesystem::path file = resources / name;
        // An asset's name includes its folder, such as "Models/Hero.json", so the parent may not
        // exist yet.
        std::filesystem::create_directories(file.parent_path(), made);
        if (made) {
            if (error)
                *error = fmt::format("cannot make {}: {}", file.parent_path().string(), made.message());
            return false;
        }
        if (!engine::Files::WriteAll(file, bytes, error)) return false;
        written.insert(file);
    }
    // Stale files go only after every write has succeeded: a failed write returns earlier and
    // deletes nothing. A file that cannot be deleted does not make the whole write fail.
    for (const auto& item : std::filesystem::directory_iterator(localization))
        if (item.path().extension() == ".json" && !written.contains(item.path()))
            engine::Files::Delete(item.path(), nullptr);
    // An asset whose content file was removed or renamed must not linger for the game to find.
    for (const std::string& folder : AssetResourceFolders())
        if (std::filesystem::is_directory(resources / folder))
            for (const auto& item : std::filesystem::recursive_directory_iterator(resources / folder))
                if (item.is_regular_file() && !written.contains(item.path()))
                    engine::Files::Delete(item.path(), nullptr);
    return true;
}

}  // namespace content
