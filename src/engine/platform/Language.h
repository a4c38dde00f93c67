#pragma once
/// The device language, from the locales the system prefers (on a desktop, LANG and LANGUAGE).

#include <string>
#include <string_view>

namespace engine {

/// The game's name of the language of a locale: "ru", "RU" gives "Russian"; Chinese is
/// "ChineseTraditional" for Taiwan, Hong Kong and Macau and "ChineseSimplified" elsewhere;
/// a language the game does not name gives "Unknown". The country may be empty.
std::string LanguageOfLocale(std::string_view language, std::string_view country);

/// The first of the system's preferred locales whose language the game names, else "Unknown".
std::string SystemLanguage();

}  // namespace engine
