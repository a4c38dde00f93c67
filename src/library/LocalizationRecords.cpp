/*
 * Both lookups end in one linear scan of the table.
 */
#include "library/LocalizationRecords.h"

#include "library/StringHash.h"

LibString LibLocalization::GetString(int hash) const {
    const LibLocalizationStr* entry = FindFirst(strs, &LibLocalizationStr::hash, hash);
    return entry ? entry->str : std::nullopt;
}

LibString LibLocalization::GetString(std::string_view key) const {
    // Keys whose hashes collide get the same text.
    return GetString(StringHash(key));
}
