/*
 * Draws SVG sprites to images, packs them with a white square into one atlas and keeps a table
 * from name to sprite, size and border. The constructor does all the work in that order, since
 * table entries point into the finished atlas. Find then just looks up.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

constexpr int WHITE_PIXELS = 8;  // big enough that smoothing at its edge never reaches its middle

}  // namespace

SpriteSheet::SpriteSheet(const std::vector<SvgSprite>& sprites, ImageDecoder& decoder, float pixelsPerUnit)
    : _pixelsPerUnit(pixelsPerUnit) {
    std::vector<std::pair<std::string, Image>> images;
    Image white(WHITE_PIXELS, WHITE_PIXELS);
    for (int y = 0; y < WHITE_PIXELS; ++y)
        for (int x = 0; x < WHITE_PIXELS; ++x) white.SetPixel(x, y, Color(1.0f));
    images.emplace_back(WHITE, std::move(white));
    for (const SvgSprite& sprite : sprites) {
        // Rounded up so no edge is cut: 10.2 units at 1.5 pixels each take 16 pixels. A size of
        // zero still gets one pixel.
        const int width = std::max(1, static_cast<int>(std::ceil(sprite.size.x * pixelsPerUnit)));
        const int height = std::max(1, static_cast<int>(std::ceil(sprite.size.y * pixelsPerUnit)));
        std::optional<Image> image = decoder.DecodeSvg(sprite.svg, width, height);
        if (!image) {
            Log::Warning("the sprite {} is no SVG that can be drawn", sprite.name);
            continue;
        }
        images.emplace_back(sprite.name, std::move(*image));
    }
    _atlas = std::make_unique<SpriteAtlas>(images);
    for (const SvgSprite& sprite : sprites) {
        // Sprites that failed to decode are not in the atlas and so get no entry. The size stays
        // in canvas units, without the rounding to pixels.
        if (const Sprite* found = _atlas->Find(sprite.name))
            _sprites[sprite.name] = {found, sprite.size, sprite.border};
    }
    if (const Sprite* found = _atlas->Find(WHITE)) {
        // Only its middle, so that smoothing never blends in the atlas's empty edge.
        _whiteMiddle = *found;
        _whiteMiddle.uvMin = _whiteMiddle.uvMax = (found->uvMin + found->uvMax) * 0.5f;
        // Points at a member of this very sheet, which is one reason the sheet must not be copied.
        _sprites[WHITE] = {&_whiteMiddle, Vec2(1.0f), {}};
    }
}

const UiSprite* SpriteSheet::Find(std::string_view name) const {
    // The table does not change after construction, so the pointer stays good as long as the sheet
    // lives.
    auto found = _sprites.find(std::string(name));
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace engine
