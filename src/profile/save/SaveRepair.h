#pragma once
/// Fits a decoded save to the library before it is loaded, keeping all that can be kept. The game
/// writes none of what this mends; it comes from a library that changed under an old save, or
/// from a file that was changed by hand.
///
/// - Bag items and talents the library lacks, and nil entries, are dropped; the equipment
///   positions are moved with the items they name.
/// - A nil bag, talent, tutorial room or run upgrade list is empty.
/// - A slot that names no bag item, or an item of another kind, is empty; an empty weapon slot
///   takes the bag's first weapon, or a new default weapon.
/// - Levels, colours, stack counts, dungeon and fixed-upgrade indices and the timed rewards'
///   arrays are brought into range.
/// - A run that can't be continued (its dungeon, floor, upgrades or drops unknown, or its hero
///   without health) is dropped.
/// What the load itself repairs (missing records, shop offers, scrolls and talents the save
/// lacks, an unknown A/B group) is not counted here.

#include <string>
#include <vector>

#include "library/LibraryData.h"
#include "profile/save/SaveRecords.h"

namespace SaveRepair {

/// Mends the record in place; one line per mend, empty when the save fits.
std::vector<std::string> Fit(SaveData& data, const LibraryData& ld);

}  // namespace SaveRepair
