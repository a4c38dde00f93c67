/*
 * Turns the system's preferred locales into one of the game's language names. SystemLanguage walks
 * the list in order and passes each entry to LanguageOfLocale, which lowercases the code and looks
 * it up in a fixed table. Chinese is settled before the table, because its name depends on the
 * country as well.
 */
#include "engine/platform/Language.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view UNKNOWN = "Unknown";

// ISO 639 codes, old ones included, to the game's language names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> LANGUAGES{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::string LanguageOfLocale(std::string_view language, std::string_view country) {
    const std::string code = Lower(language);
    if (code == "zh") {
        const std::string region = Lower(country);
        const bool traditional = region == "tw" || region == "hk" || region == "mo";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // Whole codes are compared, so a three-letter code such as "fil" matches nothing and ends as
    // Unknown.
    for (const auto& [iso, name] : LANGUAGES) {
        if (iso == code) return std::string(name);
    }
    return std::string(UNKNOWN);
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string found(UNKNOWN);
    // The array ends at an entry with a null language. A null array skips the loop and leaves
    // Unknown.
    for (SDL_Locale* locale = locales; locale != nullptr && locale->language != nullptr; ++locale) {
        found = LanguageOfLocale(locale->language, locale->country != nullptr ? locale->country : "");
        // An unnamed language passes the choice on: "eo" followed by "de" gives German.
        if (found != UNKNOWN) break;
    }
    SDL_free(locales);
    return found;
}

}  // namespace engine
