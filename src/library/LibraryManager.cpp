#include "library/LibraryManager.h"

#include "engine/core/Resources.h"
#include "library/LibraryFormat.h"
#include "library/SystemLanguage.h"

namespace LibraryManager {

namespace {

constexpr const char* LOCALIZATION_FOLDER = "Localization/";
constexpr const char* JSON_EXTENSION = ".json";

/// The document's root, or none when the resource is missing. A resource that exists but cannot
/// be read, or does not parse, ends the load with its name in the message.
template <typename Root>
std::optional<Root> ReadResource(const engine::Resources& resources, const std::string& name) {
    if (!resources.Exists(name)) return std::nullopt;
    std::string error;
    const std::optional<std::string> text = resources.Read(name, &error);
    if (!text) throw LibraryError(name, {}, "cannot be read: " + error);
    try {
        return ReadLibraryDocument<Root>(*text);
    } catch (const LibraryError& failure) {
        throw LibraryError(name, failure.place(), failure.reason());
    }
}

}  // namespace

LibraryData Load(const engine::Resources& resources) {
    return ReadResource<LibraryData>(resources, LIBRARY_RESOURCE).value_or(LibraryData{});
}

LibLanguages LoadLanguages(const engine::Resources& resources) {
    return ReadResource<LibLanguages>(resources, LANGUAGES_RESOURCE).value_or(LibLanguages{});
}

LibLocalization LoadLocalization(const engine::Resources& resources, int language) {
    return ReadResource<LibLocalization>(resources, LocalizationResource(language))
        .value_or(LibLocalization{});
}

std::string LocalizationResource(int language) {
    const auto name = EnumName(static_cast<SystemLanguage>(language));
    return LOCALIZATION_FOLDER + (name ? std::string(*name) : std::to_string(language)) + JSON_EXTENSION;
}

}  // namespace LibraryManager
