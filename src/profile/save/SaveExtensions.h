#pragma once
/// Moves the profile between the Profile context and the save file: loaded once at start-up
/// (and on a progress reset), written whole after every change while saving is allowed.
///
/// Saving is blocked while SaveEnabled is above 0 (a tutorial runs); the changes reach the file
/// with the next save after the block ends. A file that can't be decoded is kept aside as
/// temp.zuv.damaged and a new profile starts; one that decodes but does not fit the library is
/// kept aside the same way and loaded as far as it fits (SaveRepair.h).

#include "ecs/state/ProfileContext.h"
#include "engine/core/Clock.h"
#include "library/LibraryData.h"
#include "profile/save/SaveFile.h"
#include "profile/save/SaveRecords.h"

namespace SaveExtensions {

/// Writes the whole profile unless saving is blocked. True when the file now holds it: false
/// while blocked and when the write failed (the old file is then kept and the error logged).
bool Save(ProfileContext& context, SaveFile& file);

/// Reads the file, when there is one, into the Profile components, with the library's defaults
/// for whatever the file lacks. Throws SaveFileError when the file exists but can't be read.
void Load(ProfileContext& context, const LibraryData& ld, SaveFile& file, const engine::LocalClock& clock);

/// Deletes the file and makes the profile a new player's: the currencies are replaced with the
/// start values, every other record is made anew on new entities. Then saves.
void ResetProgress(ProfileContext& context, const LibraryData& ld, SaveFile& file,
                   const engine::LocalClock& clock);

/// The profile as the file holds it.
SaveData ToSaveData(ProfileContext& context);
/// Fills the components from a record, as Load does after reading the file.
void FromSaveData(ProfileContext& context, const LibraryData& ld, const SaveData& data, engine::Ticks now);

}  // namespace SaveExtensions
