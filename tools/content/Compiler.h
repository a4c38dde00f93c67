#pragma once
/// The content compiler: reads a content folder (TOML written for people) and makes the
/// documents of the resource folder that the game reads: "library.json",
/// "Localization/languages.json", one "Localization/<Language>.json" per language, and the
/// asset files of Assets.h (models, clips, effects, sprites, sounds).

#include "content/Assets.h"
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
    Assets assets;
    /// Where each entry of the library's lists came from, by list ("enemies", "ab.groups") and
    /// index, and where each single record did ("player"), so that a finding of the check of the
    /// compiled library still names a file and line.
    std::map<std::string, std::vector<Location>, std::less<>> origins;

    /// The content place of a place in the library ("enemies[3].logics[1]" -> the enemy's entry).
    Location Origin(std::string_view place) const;
};

/// Compiles every .toml file below `folder` (texts/ holds the string tables), holding the texts to
/// the glyphs of `font`, the game's typeface. Mistakes go to `diagnostics`; the documents are only
/// meaningful when there are none.
Documents Compile(const std::filesystem::path& folder, const std::filesystem::path& font,
                  Diagnostics& diagnostics);

/// Reads the compiled documents back with the game's own reader and runs the game's check of a
/// library on them: what the compiler lets through must also load and be complete.
void Check(const Documents& documents, Diagnostics& diagnostics);

/// Writes the documents into the resource folder, each file whole or not at all, and removes
/// string tables of languages that no longer exist. False, with the reason, on a failed write.
bool Write(const Documents& documents, const std::filesystem::path& resources, std::string* error);

}  // namespace content
