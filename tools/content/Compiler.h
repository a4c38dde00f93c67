#pragma once
/// The content compiler: reads a content folder (TOML written for people) and makes the
/// documents of the resource folder that the game reads: "library.json",
/// "Localization/languages.json" and one "Localization/<Language>.json" per language.

#include "content/Diagnostics.h"
#include "content/Fields.h"
#include "content/Texts.h"

#include <filesystem>
#include <map>
#include <string>

namespace content {

struct Documents {
    Json library;
    Texts texts;
    /// Where each entry of the library's lists came from ("enemies" -> id -> place), so that a
    /// failed check of the compiled library can still name a file and line.
    std::map<std::string, std::map<int, Location>, std::less<>> origins;
};

/// Compiles every .toml file below `folder` (texts/ holds the string tables). Mistakes go to
/// `diagnostics`; the documents are only meaningful when there are none.
Documents Compile(const std::filesystem::path& folder, Diagnostics& diagnostics);

/// Writes the documents into the resource folder, each file whole or not at all, and removes
/// string tables of languages that no longer exist. False, with the reason, on a failed write.
bool Write(const Documents& documents, const std::filesystem::path& resources, std::string* error);

}  // namespace content
