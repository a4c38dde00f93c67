#pragma once
/// The check of a loaded configuration: everything the game's rules take for granted and the
/// reader does not test. Start-up refuses a library with findings; the content compiler reports
/// them against the sources.

#include "library/LibraryData.h"
#include "library/LocalizationRecords.h"

#include <string>
#include <vector>

/// One error of the document: where it is ("enemies[3].logics[1].parameters") and what is wrong
/// ("ATTACK needs 11, has 9").
struct LibraryFinding {
    std::string place;
    std::string reason;

    /// "place: reason".
    std::string ToString() const;
};

/// Every error of the document in a library, in document order; empty when it is complete.
/// Finds: a missing single record; a null list or entry; an id that names nothing; too few
/// parameters, prices, levels or loot floors; a room whose size and grid disagree or without
/// exactly one hero cell; no A/B group 1 or no DUNGEONS coefficient in it; no drops 1 to 3; a
/// status effect ticking every 0 seconds; a tutorial or step without both conditions; a shown
/// pack offer without its store product.
std::vector<LibraryFinding> CheckLibrary(const LibraryData& library);

/// The errors of a string table that make texts unreachable: a null entry, a hash that is not
/// its key's StringHash, or a hash that an earlier entry already has.
std::vector<LibraryFinding> CheckLocalization(const LibLocalization& table);
