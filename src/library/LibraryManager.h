#pragma once
/// Loads the configuration and the localization tables from the resource folder. A missing
/// resource gives the empty root; a malformed one throws LibraryError naming the file and the
/// place. Loading validates nothing: run CheckLibrary (LibraryCheck.h) on the result.

#include "library/LibraryData.h"
#include "library/LocalizationRecords.h"

namespace engine {
class Resources;
}

namespace LibraryManager {

constexpr const char* LIBRARY_RESOURCE = "library.json";
constexpr const char* LANGUAGES_RESOURCE = "Localization/languages.json";

/// The configuration "library"; an empty root (empty lists, no single records) when it is missing.
LibraryData Load(const engine::Resources& resources);

/// The language list "Localization/languages"; an empty list when it is missing.
LibLanguages LoadLanguages(const engine::Resources& resources);

/// The string table of a language given by its SystemLanguage number; an empty table when the
/// resource is missing.
LibLocalization LoadLocalization(const engine::Resources& resources, int language);

/// The table's resource: "Localization/" + the language's member name (its decimal digits when
/// the number is no member) + ".json".
std::string LocalizationResource(int language);

}  // namespace LibraryManager
