#pragma once
/// The string tables of content/texts: languages.toml lists the languages the game offers, and
/// one flat file of `key = "text"` pairs per language (English.toml, ...) holds its texts.
/// English is the reference: every key that content names must be in it, every other table holds
/// exactly its keys, and no two of its keys may share a string hash.

#include "content/Diagnostics.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

struct TextEntry {
    std::string key;
    std::string text;
    Location where;
};

struct TextTable {
    std::string language;            // the language's member name, also its resource name
    std::vector<TextEntry> entries;  // in key order
    std::map<std::string, std::size_t, std::less<>> byKey;

    bool Has(std::string_view key) const { return byKey.find(key) != byKey.end(); }
};

struct Texts {
    nlohmann::ordered_json languages;  // the "Localization/languages" document
    std::vector<TextTable> tables;     // English first

    const TextTable* English() const { return tables.empty() ? nullptr : &tables.front(); }
};

/// Reads content/texts; mistakes go to `diagnostics`.
Texts ReadTexts(const std::filesystem::path& textsFolder, Diagnostics& diagnostics);

/// Refuses every character of any table's texts that the font has no glyph for, at the text's key,
/// once a character and table; a font that cannot be opened is a mistake too.
void RefuseMissingGlyphs(const Texts& texts, const std::filesystem::path& font, Diagnostics& diagnostics);

/// The "Localization/<language>" document of one table.
nlohmann::ordered_json TableDocument(const TextTable& table);

}  // namespace content
