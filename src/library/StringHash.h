#pragma once
/// The 32-bit hash that stands for localization keys and sprite names throughout the library:
/// texts are never compared, their hashes are. Stable across runs and machines.

#include <string_view>

/// The hash of a UTF-8 text, taken over its UTF-16 code units (a character outside the basic plane
/// counts as its two surrogates; a malformed byte as U+FFFD). Two accumulators start at 5381; the
/// units go in pairs, the first into the first accumulator (h x 33 XOR unit), the second into the
/// second; a 0 unit ends the hash. The result is first + second x 1566083941, modulo 2^32, signed.
int StringHash(std::string_view utf8);
