#pragma once
/// The texts of the item and talent screens in the current language: a key's string, or a format
/// of the string table filled with its arguments. A key the table lacks gives the empty text.

#include <string>
#include <string_view>

class Contexts;

namespace MenuTexts {

std::string String(Contexts& contexts, std::string_view key);
std::string String(Contexts& contexts, int keyHash);
/// The key's pattern with {0} (and {1}) filled in.
std::string Format(Contexts& contexts, std::string_view key, std::string arg0, std::string arg1 = {});

}  // namespace MenuTexts
