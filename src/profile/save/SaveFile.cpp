/*
 * Ties one fixed path in the data folder to the engine's file calls and decides what each failure
 * means to the caller. A failed read throws, because going on would treat an existing profile as
 * absent, while a failed write or delete is logged and returned as false. The write count moves
 * only on success.
 */
#include "profile/save/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "profile/save/SaveSerializer.h"

SaveFile::SaveFile(std::filesystem::path dataFolder) : _path(dataFolder / FILE_NAME) {}

bool SaveFile::Exists() const {
    // Anything at the path counts, so that what can't be read as a file stops start-up instead of
    // being taken for a new player's first start.
    std::error_code error;
    // exists() returns false when the path can't be examined, so the error code it has just set
    // must be tested after it.
    return std::filesystem::exists(_path, error) || error;
}

bool SaveFile::IsOversized() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // On failure file_size returns the largest possible value, so without the error test first a
    // missing file would count as oversized.
    return !error && size > SaveSerializer::MAX_DOCUMENT_BYTES;
}

std::optional<std::string> SaveFile::Read() const {
    // Checked first so that an empty result means only that nothing is there; a failure from here
    // on throws.
    if (!Exists()) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes =
        engine::Files::ReadAll(_path, &error, SaveSerializer::MAX_DOCUMENT_BYTES);
    if (!bytes) throw SaveFileError(fmt::format("The save file {} can't be read: {}", _path.string(), error));
    return bytes;
}

bool SaveFile::Write(std::string_view bytes) {
    std::string error;
    if (!engine::Files::WriteAll(_path, bytes, &error)) {
        engine::Log::Error("The profile could not be saved to {}: {}. The previous save is kept.",
                           _path.string(), error);
        return false;
    }
    ++_writes;
    return true;
}

bool SaveFile::Delete() {
    std::string error;
    if (engine::Files::Delete(_path, &error)) return true;
    engine::Log::Error("The save file {} could not be deleted: {}", _path.string(), error);
    return false;
}

// The reason is the predicate of the logged sentence, following the path directly, as in "is too
// large".
void SaveFile::KeepDamagedCopy(std::string_view reason) {
    std::string error;
    if (std::optional<std::filesystem::path> copy = engine::Files::CopyAside(_path, DAMAGED_NAME, &error))
        engine::Log::Warning("The save file {} {}; a copy is kept as {}.", _path.string(), reason,
                             copy->string());
    else
        engine::Log::Error("The save file {} {}, and no copy could be kept: {}", _path.string(), reason,
                           error);
}
