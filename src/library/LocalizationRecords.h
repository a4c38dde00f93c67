#pragma once
/// The languages the game offers and the string table of one language, whose entries are found by
/// the StringHash of their key.

#include "library/LibraryRecord.h"

/// One offered language.
struct LibLanguage {
    int language = 0;  // its SystemLanguage number
    LibString name;    // unused
    int icon = 0;      // unused
};
LIBRARY_MEMBERS(LibLanguage, language, name, icon)

/// The language list, resource "Localization/languages".
struct LibLanguages {
    LibList<LibLanguage> languages{std::in_place};

    /// Whether some entry offers this language.
    bool Offers(int language) const {
        return FindFirst(languages, &LibLanguage::language, language) != nullptr;
    }
};
LIBRARY_MEMBERS(LibLanguages, languages)

/// One entry of a string table. The lookup compares only `hash`, which the table must carry.
struct LibLocalizationStr {
    LibString key;  // as its author wrote it; unused
    int hash = 0;   // StringHash of key
    LibString str;  // the text in this language
};
LIBRARY_MEMBERS(LibLocalizationStr, key, hash, str)

/// The string table of one language, resource "Localization/" + its SystemLanguage name.
struct LibLocalization {
    LibList<LibLocalizationStr> strs{std::in_place};

    /// The text of the first entry with this hash; none when no entry has it or its text is none.
    LibString GetString(int hash) const;
    /// GetString(StringHash(key)).
    LibString GetString(std::string_view key) const;
};
LIBRARY_MEMBERS(LibLocalization, strs)
