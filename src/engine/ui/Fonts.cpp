/*
 * Keeps one font per rounded size, failed openings included, so a size is opened at most once.
 */
#include "engine/ui/Fonts.h"

#include <algorithm>

namespace engine {

int Fonts::Rounded(int pixelSize) {
    const int clamped = std::clamp(pixelSize, SMALLEST, LARGEST);
    // Halves round up: 13 becomes 14.
    return (clamped + SIZE_STEP / 2) / SIZE_STEP * SIZE_STEP;
}

Font* Fonts::At(int pixelSize) {
    const int size = Rounded(pixelSize);
    auto found = _fonts.find(size);
    if (found == _fonts.end()) found = _fonts.emplace(size, _open ? _open(size) : nullptr).first;
    return found->second.get();
}

}  // namespace engine
