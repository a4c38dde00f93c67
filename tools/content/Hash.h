#pragma once
/// The string hash of localization keys and sprite names, over the text's UTF-16 code units.

#include <cstdint>
#include <string_view>

namespace content {

std::int32_t StringHash(std::string_view utf8);

}  // namespace content
